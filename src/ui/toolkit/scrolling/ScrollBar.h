// A slider whose foreground is a handle of some length that slides along it.
#pragma once

#include "ui/toolkit/scrolling/Slider.h"

namespace Tarvish {

class ScrollBar : public Slider {
    COMPONENT(ScrollBar, Slider)

public:
    /// The handle's share of the bar.
    float GetBarSize() const { return _barSize; }
    void SetBarSize(float size);

protected:
    Vector2 FilledSpan() const override;
    float ThumbPlace() const override;
    float ValueAt(float place, bool isPress) override;

private:
    /// No shorter than can be seen and taken, however long the content.
    float ShownSize() const;

    float _barSize = 1;
    /// From the handle's start to where it was taken.
    float _grip = 0;
};

} // namespace Tarvish
