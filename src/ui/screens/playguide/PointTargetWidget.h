// A marker of a place in the world: an icon and the metres to it, or, while the place is off screen, an arrow at the
// screen's edge turned towards it.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class PointTargetWidget : public Component {
    COMPONENT(PointTargetWidget, Component)

public:
    struct Arguments {
        /// Where in the world, unless it follows a node.
        std::optional<Vector3> Position;
        Ref<Node> Target;
        std::string Icon;
        std::optional<int> IconSize;
        bool ShowBg = false;
        /// Shown only at the edge, while the place is off screen.
        bool HideInScreen = false;
    };

    void SetTarget(std::string key, Arguments arguments);
    const std::string& Key() const { return _key; }
    void Clear();
    /// False when the marker should go: no place to point at, or no edge to put it on.
    bool Tick();
    void Select(bool selected);
    /// The whole metres last shown.
    int LastDistance() const { return _lastDistance; }
    /// Where it points now, if anywhere.
    std::optional<Vector3> Place() const { return TryGetPosition(); }

private:
    std::optional<Vector3> TryGetPosition() const;
    void UpdateDistance(int metres);
    void UpdateSprite(bool withinScreen, float angle);

    Link<UIWidget> _panel;
    Link<UISprite> _portrait;
    Link<UISprite> _border;
    Link<Node> _distanceBg;
    Link<UILabel> _distanceLabel;
    Link<Node> _direction;
    Link<Node> _underArrow;

    std::string _key;
    std::optional<Arguments> _arguments;
    int _lastDistance = 0;
};

} // namespace Tarvish
