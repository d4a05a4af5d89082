// The band along the top and bottom edges of the screen that tells the combat state: dark red in a fight or on a
// catapult, yellow in the battle view out of a fight. CombatEffect fades it; CombatStateEffect draws and scrolls it.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"
#include "ui/framework/effects/AnimationWidget.h"

namespace Tarvish {

class CombatGroup;
class UISprite;

class CombatStateEffect : public Component {
    COMPONENT(CombatStateEffect, Component)

public:
    struct SpriteSet {
        Ref<Node> Parent;
        Vector3 BasePosition;
        Ref<UISprite> Base;
        Ref<UISprite> Background;
    };

    void SetColor(Color color);
    void ResetTimer();
    void StartTimer(float duration);
    void UpdateSize();
    void UpdateTimer();
    void UpdatePosition();
    void OnScreenResize() { UpdateSize(); }
    const SpriteSet& Top() const { return _top; }
    const SpriteSet& Bottom() const { return _bottom; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    SpriteSet MakeSet(const char* name, bool flipped);

    Link<UISprite> _baseSprite;
    /// Tiles of scrolling a second.
    float _speed = 0.5f;
    SpriteSet _top;
    SpriteSet _bottom;
    Vector2 _tileSize;
    float _ratio = 0;
    double _timerBegin = 0;
    float _timerDuration = 0;
};

class CombatEffect : public AnimationWidget {
    COMPONENT(CombatEffect, AnimationWidget)

public:
    void UpdateState();
    bool IsShown() const { return _showEffect; }

private:
    void OnStart() override;

    Link<CombatStateEffect> _stateEffect;
    bool _showEffect = false;
};

} // namespace Tarvish
