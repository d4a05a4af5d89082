// Makes a node something that the pointer can hit: over its rect, or over a box of its own.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/Box2.h"

#include <optional>

namespace Tarvish {

class Camera;
class UIPanel;
class UIRect;

class UICollider : public Component {
    COMPONENT(UICollider, Component)

public:
    /// Widens the area on every side, for things that are small to a finger.
    float Padding = 0;
    /// On a panel: it is hit as though it were a widget of the panel above, so what lies over it there wins.
    bool BehindOwnPanel = false;

    /// In the node's space.
    Box2 Area() const;
    void SetBox(Vector2 center, Vector2 size);
    void FollowRect() { _size.reset(); }

    /// The node drawn in front at that screen pixel, among those with a collider that are neither faded out nor
    /// clipped there.
    static Node* Pick(const Camera& camera, Vector2 screenPosition);

private:
    void OnEnable() override;
    void OnDisable() override;

    UIRect* OwnRect() const;
    bool IsHit(const Vector3& worldPoint) const;
    bool IsInFrontOf(const UICollider& other) const;
    const UIPanel* RankingPanel() const;

    Vector2 _center{};
    std::optional<Vector2> _size;
    mutable Ref<UIRect> _rect;
    std::size_t _index = 0;
};

} // namespace Tarvish
