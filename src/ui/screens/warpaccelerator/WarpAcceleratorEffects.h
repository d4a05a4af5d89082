// The big effects of a warp accelerator's changes, one at a time: a phase begun or ended, failed, finished, finished
// with a shine. They share the reward banners' lane and wait for each other.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/alarms/IMessageGroup.h"

#include <optional>
#include <vector>

namespace Tarvish {

class TweenerPlayer;

class WarpAcceleratorEffects : public Component, public IUIInitializable, public IMessageGroup {
    COMPONENT(WarpAcceleratorEffects, Component)

public:
    enum class Kind { Start, End, Fail, Finished, FinishedWithShine };

    struct Effect {
        Ref<TweenerPlayer> Tween;
        SoundEventType Sound;
        FIELDS(Tween, Sound)
    };

    struct Item {
        WarpAcceleratorEffects::Kind Of = Kind::Start;
        Messages::WarpAccelerator Info;
    };

    void Init() override;
    /// At once, or after the one that plays; a later one takes the place of one that waits.
    void Play(Kind kind, const Messages::WarpAccelerator& info);
    bool IsPlaying() const override { return _isPlaying; }
    void PauseToNext() override { _isPause = true; }
    void Resume() override { _isPause = false; }

private:
    void OnUpdate() override;
    void PlayNow(const Item& item);
    void OnFinish();

    /// One for each Kind, in its order.
    std::vector<Effect> _effects;
    bool _isPause = false;
    bool _isPlaying = false;
    std::optional<Item> _next;
};

} // namespace Tarvish
