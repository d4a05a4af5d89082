// How many items each kind of visitor may take from a structure's storage, and how many one has taken already.
#pragma once

#include "core/shared/Player.h"
#include "net/messages/structures/ArtifactState.h"

#include <string>

namespace Tarvish::InventoryAccessExtension {

/// 0 once the counts have lapsed at `at`, in server time.
int GetTakenCount(const Messages::InventoryAccess& access, const std::string& playerId, double at);
Messages::InventoryAccess SetFriendAccessCount(Messages::InventoryAccess access, Shared::Player::FriendType type,
                                               int count);
Messages::InventoryAccess SetClanRoleAccessCount(Messages::InventoryAccess access, int roleId, int count);
Messages::InventoryAccess SetOtherAccessCount(Messages::InventoryAccess access, int count);

} // namespace Tarvish::InventoryAccessExtension
