// Marks the passenger whom the player chose among the others of the carriage, with a word over their head that the
// prologue's labels carry from the moment the guide says "This is you".
#pragma once

#include "engine/scene/Component.h"
#include "prologue/talk/IBubbleTalkable.h"

namespace Tarvish {

class PlayerMark : public Component, public IBubbleTalkable {
    COMPONENT(PlayerMark, Component)

public:
    /// Puts the mark over the local player, once.
    static void MarkLocalPlayer();

    Node* GetTalkBubbleTransform() const override;
    bool IsTalkerVisible() const override { return true; }
};

} // namespace Tarvish
