// Marks the passenger whom the player chose among the others of the carriage, with a word over their head that the
// prologue's labels carry from the moment the guide says "This is you" until the player has found the cafeteria car,
// where the others' bubbles begin.
#pragma once

#include "engine/scene/Component.h"
#include "prologue/talk/IBubbleTalkable.h"

namespace Tarvish {

class PlayerMark : public Component, public IBubbleTalkable {
    COMPONENT(PlayerMark, Component)

public:
    /// Puts the mark over the local player, once.
    static void MarkLocalPlayer();
    /// Takes it away for good.
    static void UnmarkLocalPlayer();

    Node* GetTalkBubbleTransform() const override;
    bool IsTalkerVisible() const override { return _shown; }

private:
    bool _shown = true;
};

} // namespace Tarvish
