// Hands the bare factor of a tween to a callback.
#pragma once

#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish {

class TweenTick : public Tween {
    COMPONENT(TweenTick, Tween)

public:
    using TickCallback = Callback<void(float factor, bool isFinished)>;

    static TweenTick* Begin(Node* node, float duration, TickCallback callback);

protected:
    void OnTween(float factor, bool isFinished) override { _callback(factor, isFinished); }

private:
    TickCallback _callback;
};

} // namespace Tarvish
