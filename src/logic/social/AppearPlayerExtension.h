// What a player's appearance record tells of the character beyond its looks.
#pragma once

#include "net/messages/players/Entities.h"

namespace Tarvish::AppearPlayerExtension {

/// The male character's type; every other player type is the female one.
inline constexpr std::uint16_t MaleEntityType = 1000;

inline bool IsMale(const Messages::AppearPlayer& record) {
    return record.EntityType == MaleEntityType;
}

} // namespace Tarvish::AppearPlayerExtension
