// Carries the node from where one node stands to where another does, and a widget also from one size to the other.
#pragma once

#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish {

/// Both ends may move while it runs. Without both it does nothing.
class TweenTransform : public Tween {
    COMPONENT(TweenTransform, Tween)

public:
    Ref<Node> From;
    Ref<Node> To;

private:
    void OnTween(float factor, bool isFinished) override;
};

} // namespace Tarvish
