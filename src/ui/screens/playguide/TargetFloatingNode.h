// A small icon that floats over an object of the world while the object is on the screen, fading in each time it
// comes into view: what the player may take from a carcass, for one.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "logic/interaction/TargetPosition.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class UISprite;
class UIWidget;

class TargetFloatingNode : public Component {
    COMPONENT(TargetFloatingNode, Component)

public:
    std::string Key;
    /// What it floats over.
    Logic::Interactions::TargetPosition Target;

    /// Follows the object: a character or a structure at its interaction point.
    TargetFloatingNode& SetTarget(Node* target);
    TargetFloatingNode& SetIcon(const std::string& sprite);
    TargetFloatingNode& SetIconColor(Color color);
    /// The border and the pointer under it.
    TargetFloatingNode& SetBorderColor(Color color);
    /// Added to the object's position, in the world.
    TargetFloatingNode& SetOffset(Vector3 offset);

    /// Its object is still there.
    bool IsValid() const {
        Vector3 position;
        return Target.TryGet(position);
    }
    /// Over the object while that is on the screen, hidden otherwise.
    void UpdatePosition();
    /// A second's fade-in from each time it shows.
    void UpdateAlpha();
    /// The depth of its own panel, among the other icons.
    void SetDepth(int depth);
    void Release();

private:
    void OnEnable() override;

    Link<UIWidget> _panel;
    Link<UISprite> _icon;
    Link<UISprite> _border;
    Link<UISprite> _arrow;
    Vector3 _offset;
    double _enableAt = 0;
};

/// Keeps the floating icons in a pool, each under its owner's key.
class TargetFloatingController : public Component {
    COMPONENT(TargetFloatingController, Component)

public:
    TargetFloatingNode& MakeOrAdd(const std::string& key);
    void Release(const std::string& key);
    int IndexOf(const std::string& key) const;

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void Release(int index);

    ListObjectPool<TargetFloatingNode> _nodes;
    int _baseDepth = 0;
};

} // namespace Tarvish
