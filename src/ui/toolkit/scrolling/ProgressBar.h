// Shows a value from 0 to 1 by how much of a widget is drawn, and by where a thumb stands.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class UIWidget;

class ProgressBar : public Component {
    COMPONENT(ProgressBar, Component)

public:
    NESTED_ENUM(FillDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    Event<> Changed;
    /// As large as the bar is when full.
    Ref<UIWidget> Foreground;
    Ref<UIWidget> Background;
    Ref<Node> Thumb;
    FillDirection Direction = FillDirection::LeftToRight;
    /// With 2 or more, the value snaps to that many places.
    int NumberOfSteps = 0;

    float GetValue() const;
    void SetValue(float value, bool notify = true);
    float GetAlpha() const;
    /// Fades the bar's widgets, and with them whether it can be hit.
    void SetAlpha(float alpha);
    /// Shows the value now; it is also shown again whenever the foreground changes its size.
    void ForceUpdate();

protected:
    void OnStart() override;

    /// The drawn part of the foreground, along the bar's direction.
    virtual Vector2 FilledSpan() const { return {0, GetValue()}; }
    /// How far along the bar the thumb stands.
    virtual float ThumbPlace() const { return GetValue(); }
    /// How far along the bar a screen pixel lies; not limited to 0 to 1.
    float PlaceAt(Vector2 screenPosition) const;
    int BarAxis() const {
        return Direction == FillDirection::LeftToRight || Direction == FillDirection::RightToLeft ? 0 : 1;
    }
    bool IsInverted() const {
        return Direction == FillDirection::RightToLeft || Direction == FillDirection::TopToBottom;
    }

private:
    float _value = 1;
};

} // namespace Tarvish
