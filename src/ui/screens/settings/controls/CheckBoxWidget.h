// The check box of a settings row.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class UISprite;

// Holds its own copy of the value, so a change made elsewhere has to be brought in through
// SetValue.
class CheckBoxWidget : public Component, public virtual PointerHandler {
    COMPONENT(CheckBoxWidget, Component)

public:
    Event<bool> ValueChanged;

    // With dispatchEvent it raises ValueChanged even when the value stays the same.
    void SetValue(bool value, bool dispatchEvent);
    void OnClick() override;

private:
    Link<UISprite> _checkSprite;

    bool _value = false;
};

} // namespace Tarvish
