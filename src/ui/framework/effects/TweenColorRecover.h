// A colour tween that gives its widget a fixed colour whenever it stops.
#pragma once

#include "ui/toolkit/tweens/TweenColor.h"

namespace Tarvish {

class TweenColorRecover : public TweenColor {
    COMPONENT(TweenColorRecover, TweenColor)

public:
    Color RecoverColor = Colors::White;

private:
    void OnDisable() override;
};

} // namespace Tarvish
