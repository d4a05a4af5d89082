/*
 * Keeps a value from 0 to 1 and draws it on the foreground and thumb. SetValue stores and redraws
 * through ForceUpdate, which asks the virtual FilledSpan and ThumbPlace what to show, so a
 * subclass can change the picture without touching the drawing. PlaceAt goes the other way, from a
 * screen position to a place along the bar.
 */
#include "ui/toolkit/scrolling/ProgressBar.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ProgressBar, Foreground, Background, Thumb, Direction, NumberOfSteps, _value);

float ProgressBar::GetValue() const {
    const auto gaps = static_cast<float>(NumberOfSteps - 1);
    // With 5 steps there are 4 gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5. With 0 or 1 steps
    // the value stays as it is.
    return gaps >= 1 ? std::nearbyint(_value * gaps) / gaps : _value;
}

void ProgressBar::SetValue(float value, bool notify) {
    const float before = GetValue();
    _value = std::isnan(value) ? 0 : Clamp01(value);
    // The snapped values are compared, so with 5 steps going from 0.5 to 0.55 stores the new value
    // but neither redraws nor raises Changed.
    if (GetValue() == before) return;
    ForceUpdate();
    if (notify) Changed.Raise();
}

float ProgressBar::GetAlpha() const {
    const UIWidget* widget = Foreground ? Foreground : Background;
    return widget ? widget->GetVisibleRatio() : 1;
}

void ProgressBar::SetAlpha(float alpha) {
    for (UIWidget* widget : {Foreground.Get(), Background.Get(), Thumb ? Thumb->Get<UIWidget>() : nullptr})
        if (widget) widget->SetVisibleRatio(alpha);
}

void ProgressBar::OnStart() {
    if (Foreground) Foreground->OnChange.Add(this, &ProgressBar::ForceUpdate);
    ForceUpdate();
}

void ProgressBar::ForceUpdate() {
    if (!Foreground) return;
    const int axis = BarAxis();
    const Vector2 span = FilledSpan();
    auto* sprite = dynamic_cast<UIBasicSprite*>(Foreground.Get());
    if (sprite && sprite->GetSpriteType() == Sprites::Type::Filled) {
        // Fill directions past Vertical keep their own direction and inversion; only the amount is
        // set.
        if (sprite->GetFillDirection() <= Sprites::FillDirection::Vertical) {
            sprite->SetFillDirection(axis == 0 ? Sprites::FillDirection::Horizontal : Sprites::FillDirection::Vertical);
            sprite->SetInvert(IsInverted());
        }
        sprite->SetFillAmount(span.y);
    } else {
        Vector4 region(0, 0, 1, 1);
        // Inverting swaps the ends as well as mirroring them: a span of 0.2 to 0.5 is drawn from
        // 0.5 to 0.8.
        region[axis] = IsInverted() ? 1 - span.y : span.x;
        region[axis + 2] = IsInverted() ? 1 - span.x : span.y;
        Foreground->SetDrawRegion(region);
        // A sliced picture would still show its borders.
        Foreground->SetEnabled(span.y - span.x > ToolkitMath::Threshold);
    }

    if (!Thumb) return;
    Vector2 place(0.5f);
    place[axis] = IsInverted() ? 1 - ThumbPlace() : ThumbPlace();
    Thumb->SetLocalPosition({Foreground->BoxIn(Thumb->Parent()).At(place), Thumb->LocalPosition().z});
}

float ProgressBar::PlaceAt(Vector2 screenPosition) const {
    // With nothing to measure against, the current value comes back, so a plain slider stays put.
    if (!Foreground) return GetValue();
    const Box2 box = Foreground->LocalBox();
    const float place =
        ((NodeSpace::FromScreen(*Foreground->GetNode(), screenPosition) - box.Min) / box.Size())[BarAxis()];
    return IsInverted() ? 1 - place : place;
}

} // namespace Tarvish
