// The base of tweens that take one value of their node from one state to another.
#pragma once

#include "ui/toolkit/tweens/Tween.h"

namespace Tarvish {

/// A subclass lists From and To among its own fields.
template <class Derived, class Value>
class ValueTween : public Tween {
public:
    Value From{};
    Value To{};

    /// From the value that the node has now.
    static Derived* Begin(Node* node, float duration, const Value& to) {
        Derived* tween = Tween::Begin<Derived>(node, duration);
        tween->From = tween->GetValue();
        tween->To = to;
        tween->FinishIfInstant();
        return tween;
    }

    virtual Value GetValue() const = 0;
    virtual void SetValue(const Value& value) = 0;

    void SetStartToCurrentValue() override { From = GetValue(); }
    void SetEndToCurrentValue() override { To = GetValue(); }
    void SetCurrentValueToStart() { SetValue(From); }
    void SetCurrentValueToEnd() { SetValue(To); }

protected:
    ValueTween() = default;
    ValueTween(const Value& from, const Value& to) : From(from), To(to) {}

    void OnTween(float factor, bool /*isFinished*/) override { SetValue(From * (1 - factor) + To * factor); }
};

} // namespace Tarvish
