// The announcement that the local player has died: a banner that plays its tweens while the HUD steps aside. It
// closes five seconds after the tweens end, or on a click once five seconds have passed, and then tells its owner.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace Tarvish {

class AnimationWidget;
class UILabel;
class UISprite;
class UIWidget;

class DeathEffectControl : public Component {
    COMPONENT(DeathEffectControl, Component)

public:
    static constexpr float CloseDelay = 5;

    /// Set by the owner before it plays.
    Callback<> onFinishedDeathEffect;

    /// Ignored while its tweens run.
    void Play();
    /// Ignored while its tweens run.
    void Close();
    bool IsPlaying() const { return _tweenersCount > 0; }

private:
    void OnAwake() override;
    void OnClickDeathEffect();
    void OnTweenerFinished();
    void OnLocalize();
    AnimationWidget& AnimWidget();
    Routine CloseLater();

    Link<UISprite> _background;
    Link<UILabel> _deathLabel;
    Link<UIWidget> _deathLabelBackground;
    std::vector<Link<Node>> _tweenerObjects;
    double _playStartTime = 0;
    Ref<AnimationWidget> _widget;
    int _tweenersCount = 0;
    RoutineHandle _closing;
};

} // namespace Tarvish
