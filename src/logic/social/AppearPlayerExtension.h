// What a player's appearance record tells of the character beyond its looks.
#pragma once

#include "net/messages/players/Entities.h"
#include "offline/saves/PlayerContext.h"

namespace Tarvish::AppearPlayerExtension {

/// Every player type but the male character's is the female one.
inline bool IsMale(const Messages::AppearPlayer& record) {
    return record.EntityType == Offline::PlayerContext::MaleEntityType;
}

} // namespace Tarvish::AppearPlayerExtension
