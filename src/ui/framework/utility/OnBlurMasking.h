// An overlay that shows, playing its tweens, while the screen behind it is blurred.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class TweenerPlayer;

class OnBlurMasking : public Component {
    COMPONENT(OnBlurMasking, Component)

public:
    void OnBlur(bool enable);

private:
    void OnStart() override;

    Ref<TweenerPlayer> _blurTweener;
    bool _isInit = false;
};

} // namespace Tarvish
