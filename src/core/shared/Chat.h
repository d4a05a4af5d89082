// The chat channels.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Chat {

ENUM(ChannelType, Invalid = -1, Region, Clan, System, Conversation, ClanWar, Party, PersonalRegions);

} // namespace Tarvish::Shared::Chat
