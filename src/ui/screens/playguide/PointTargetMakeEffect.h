// The ring burst of a marker's appearance: copies of the sprite grow from half size to full size and fade in and out,
// one after another.
#pragma once

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

class PointTargetMakeEffect : public UISprite {
    COMPONENT(PointTargetMakeEffect, UISprite)

public:
    /// Starts after `delay` seconds; it disables itself when it has run.
    void Play(float delay);

private:
    void OnDisable() override;
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

    float _duraiton = 4;
    int _effectCount = 6;
    /// The share of the whole run that each copy lasts.
    float _effectPeriod = 0.2f;
    float _fromScale = 0.5f;
    float _delay = 0;
    /// 0 to 1; 1 is idle.
    float _animationRatio = 1;
};

} // namespace Tarvish
