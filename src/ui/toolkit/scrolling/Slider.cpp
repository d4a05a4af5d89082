/*
 * Lets pointer and arrow keys set the bar's value. Presses and drags on the node or its thumb meet
 * in FollowPointer, which turns the last event position into a place and, through the virtual
 * ValueAt, into a value. SetValue then clamps, snaps and redraws it.
 */
#include "ui/toolkit/scrolling/Slider.h"

#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/events/UICollider.h"

namespace Tarvish {

DEFINE_COMPONENT(Slider);

void Slider::OnStart() {
    ProgressBar::OnStart();
    if (!GetNode()->Get<UICollider>()) TesselTools::AddWidgetCollider(GetNode());
    if (!Thumb) return;
    // The thumb reaches beyond the bar, and can be taken there too.
    PointerEvents* thumb = PointerEvents::Get(Thumb);
    thumb->Pressed.Add(this, [this](Node*, bool pressed) { OnPress(pressed); });
    thumb->Dragged.Add(this, [this](Node*, Vector2 delta) { OnDrag(delta); });
    thumb->KeyPressed.Add(this, [this](Node*, KeyCode key) { OnKey(key); });
}

void Slider::OnPress(bool pressed) {
    if (pressed) {
        // Stored before following the pointer, which may already change the value.
        _valueAtPress = GetValue();
        FollowPointer(true);
    } else if (Pointer::IsReleaseCancelled()) {
        // Going back raises Changed if the value differs, but not DragFinished.
        SetValue(_valueAtPress);
    } else if (IsEnabled()) {
        DragFinished.Raise();
    }
}

void Slider::OnDrag(Vector2) {
    FollowPointer(false);
}

void Slider::FollowPointer(bool isPress) {
    if (IsEnabled()) SetValue(ValueAt(PlaceAt(EventCamera::LastEventPosition()), isPress));
}

void Slider::OnKey(KeyCode key) {
    constexpr float FreeStep = 0.125f;
    const KeyCode forwards = BarAxis() == 0 ? KeyCode::RightArrow : KeyCode::UpArrow;
    const KeyCode backwards = BarAxis() == 0 ? KeyCode::LeftArrow : KeyCode::DownArrow;
    if (!IsEnabled() || (key != forwards && key != backwards)) return;
    // With 5 steps a key moves by 1/4, exactly one place.
    const float step = NumberOfSteps > 1 ? 1 / static_cast<float>(NumberOfSteps - 1) : FreeStep;
    // Keys follow the screen: on a RightToLeft bar the right arrow lowers the value, which moves
    // the thumb right.
    SetValue(GetValue() + ((key == forwards) != IsInverted() ? step : -step));
}

} // namespace Tarvish
