// The repeat button at the side of a cheat button: it runs the cheat so many times.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/events/PointerHandler.h"

namespace Tarvish {

class CheatCommandMultiplyButton : public Component, public virtual PointerHandler {
    COMPONENT(CheatCommandMultiplyButton, Component)

public:
    Event<bool> Pressed;
    Event<> Clicked;

    void OnPress(bool pressed) override { Pressed.Raise(pressed); }
    void OnClick() override { Clicked.Raise(); }
};

} // namespace Tarvish
