// The on and off switch of a settings row.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class BinaryToggleSlider;

class SwitchWidget : public Component {
    COMPONENT(SwitchWidget, Component)

public:
    Event<bool> ValueChanged;

    void SetValue(bool value, bool dispatchEvent, bool immediately);
    /// Whether the player can flip it.
    void SetSwitchEnabled(bool enabled);

private:
    void OnAwake() override;

    Link<BinaryToggleSlider> _switch;
};

} // namespace Tarvish
