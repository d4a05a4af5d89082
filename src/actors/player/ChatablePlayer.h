// Speaks for a player, whose talk also goes to the chat window.
#pragma once

#include "actors/character/ChatableCharacter.h"
#include "actors/player/PlayerBehavior.h"

namespace Tarvish {

// Reads each answer from the owner when asked, so a changed name shows at once. Without an owner
// the speaker is neither local nor male, and has an empty name and a default portrait.
class ChatablePlayer : public ChatableCharacter<PlayerBehavior> {
public:
    using ChatableCharacter::ChatableCharacter;

    bool IsLocalPlayer() const override { return _owner && _owner->IsLocalPlayer(); }
    std::string ChatterName() const override { return _owner ? _owner->PlayerName : std::string(); }
    bool IsMale() const override { return _owner && _owner->IsMale(); }
    bool ChatLineAddible() const override { return true; }

    // The emotion asked for makes no difference here.
    PortraitArgument GetPortraitArgument(PortraitEmotion) const override {
        return _owner ? _owner->GetPortraitArgument() : PortraitArgument();
    }
};

} // namespace Tarvish
