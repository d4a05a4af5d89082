// One emoticon bubble beside a player's body: it follows its target for a few seconds with the emoticon's pop, then
// fades, and goes back to its pool when the fade deactivates it.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <limits>
#include <string>

namespace Tarvish {

class AnimationWidget;
class TweenerPlayer;
class UISprite;
class UIWidget;

namespace UI::InGame {

class EmoticonEffect : public Component {
    COMPONENT(EmoticonEffect, Component)

public:
    Event<EmoticonEffect*> Disabled;

    /// The node whose world position it follows; a target that goes away leaves it where it was.
    Ref<Node> Target;

    void Set(Node* target, Vector3 offset, const std::string& spriteName, const std::string& soundSwitchName);
    void Show(float seconds);
    void Hide();
    const std::string& SpriteName() const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Follow();

    Link<UISprite> _sprite;
    Ref<TweenerPlayer> _tweenPlayer;
    Link<AnimationWidget> _animWidget;
    double _hideAt = std::numeric_limits<float>::max();
    Vector3 _offset{};
    Vector3 _lastWorldPosition{};
    /// Without a target it stays wherever it is put.
    bool _placed = false;
    std::string _soundSwitchName;
    /// The longer side that every picture is given: the face's frame in the template.
    int _faceEdge = 0;
};

} // namespace UI::InGame
} // namespace Tarvish
