/*
 * Turns a slider's value into a handle and back. FilledSpan spreads the value over the room the
 * handle leaves free, and ValueAt reverses that for the pointer.
 */
#include "ui/toolkit/scrolling/ScrollBar.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ScrollBar, _barSize);

void ScrollBar::SetBarSize(float size) {
    if (std::exchange(_barSize, Clamp01(size)) != Clamp01(size)) ForceUpdate();
}

float ScrollBar::ShownSize() const {
    constexpr float ShortestHandle = 24;
    // On a bar 200 long, a size of 0.05 is shown as 24 / 200 = 0.12.
    return Foreground ? Clamp01(std::max(_barSize, ShortestHandle / Foreground->GetSize()[BarAxis()])) : _barSize;
}

Vector2 ScrollBar::FilledSpan() const {
    const float start = GetValue() * (1 - ShownSize());
    return {start, start + ShownSize()};
}

float ScrollBar::ThumbPlace() const {
    return FilledSpan().x + ShownSize() / 2;
}

float ScrollBar::ValueAt(float place, bool isPress) {
    const Vector2 handle = FilledSpan();
    // A press beside the handle takes it by its middle. With a handle from 0.4 to 0.6, a press at
    // 0.5 grips at 0.1, and dragging to 0.7 gives 0.6 / 0.8 = 0.75.
    if (isPress) _grip = place >= handle.x && place <= handle.y ? place - handle.x : ShownSize() / 2;
    // A handle that fills the bar has no room to slide, and the division would be by zero.
    return ShownSize() < 1 ? (place - _grip) / (1 - ShownSize()) : GetValue();
}

} // namespace Tarvish
