// Marks the passenger whom the player chose among the others of the carriage, with a word over their head that the
// prologue's labels carry from the moment the guide says "This is you" until the player has found the cafeteria car,
// where the others' bubbles begin. The child's lost doll is marked so too, from the moment the player is asked to find
// it, since it lies out of sight under a table.
#pragma once

#include "engine/scene/Component.h"
#include "prologue/talk/IBubbleTalkable.h"

#include <string_view>

namespace Tarvish {

class PlayerMark : public Component, public IBubbleTalkable {
    COMPONENT(PlayerMark, Component)

public:
    /// The lost doll's node in the train.
    static constexpr std::string_view LostDollName = "Doll";

    /// Puts the mark over the local player, once.
    static void MarkLocalPlayer();
    /// Takes it away for good.
    static void UnmarkLocalPlayer();
    /// Puts a mark with the doll's name over the lost doll, once; it goes with the doll when the player picks it up.
    static void MarkLostDoll();

    Node* GetTalkBubbleTransform() const override;
    bool IsTalkerVisible() const override { return _shown; }

private:
    bool _shown = true;
};

} // namespace Tarvish
