// Marks a widget that the system messages rise to keep clear of while it shows: the name over an open ring, or the
// name over a craft's gauge, both of which stand where the messages come. A ceiling is one that they never rise into,
// such as the card of a fight's target over them.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UIWidget;

class MessageClearance : public Component {
    COMPONENT(MessageClearance, Component)

public:
    /// The marked widgets that show now, faded in at least a little: those to keep clear of, or the ceilings.
    static std::vector<const UIWidget*> Shown(bool ceilings = false);

    bool Ceiling = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tarvish
