// Marks a widget that the system messages rise to keep clear of while it shows: the name over an open ring, or the
// name over a craft's gauge, both of which stand where the messages come. A ceiling is one that they never rise into,
// such as the card of a fight's target over them. One that they go down under stands too high for them to rise over
// it, as a full screen's column headings do under its title. A berth is the place of a full screen where its notices
// stand while it shows, clear of the rows that the player reads, as the gap in a list's bottom bar between its
// buttons. One that they stand aside of, as a tooltip that opens anywhere, they rise over when they may rise that far,
// and else go down under.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UIWidget;

class MessageClearance : public Component {
    COMPONENT(MessageClearance, Component)

public:
    enum class Kind { RiseOver, Ceiling, GoUnder, Berth, Aside };

    /// The marked widgets of that kind that show now, faded in at least a little.
    static std::vector<const UIWidget*> Shown(Kind kind = Kind::RiseOver);

    bool Ceiling = false;
    bool Under = false;
    bool Berth = false;
    bool Aside = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tarvish
