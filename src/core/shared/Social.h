// The social options of a player.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Social {

ENUM(SocialOptionType, Invalid = -1, AllowOutlanderConversation);

} // namespace Tarvish::Shared::Social
