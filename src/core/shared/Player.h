// A character's former job and its kinds of friend.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Player {

ENUM(FriendType, Invalid = -1, JustFriend, BestFriend);

/// Chosen when the character is created; picks the starting clothes.
ENUM(Job, Invalid = -1, Engineer, Office, Student, Farmer, Waiter, Soldier, Homemaker, Jobless);

} // namespace Tarvish::Shared::Player
