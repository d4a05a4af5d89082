/*
 * Works on an access record passed by value: the setters return the changed copy, which the caller
 * has to keep, and the getter only reads.
 */
#include "logic/inventory/InventoryAccessExtension.h"

namespace Tarvish::InventoryAccessExtension {

int GetTakenCount(const Messages::InventoryAccess& access, const std::string& playerId, double at) {
    // With counts valid until 100, a query at 100 still reads them and one at 100.5 gives 0.
    if (!access.TakenCountsValidUntil || *access.TakenCountsValidUntil < at || !access.TakenCounts) return 0;
    const auto found = access.TakenCounts->find(playerId);
    return found == access.TakenCounts->end() ? 0 : found->second;
}

Messages::InventoryAccess SetFriendAccessCount(Messages::InventoryAccess access, Shared::Player::FriendType type,
                                               int count) {
    // The map is optional and dereferenced next, so it must exist first; counts set earlier stay.
    if (!access.Friends) access.Friends.emplace();
    (*access.Friends)[type] = count;
    return access;
}

Messages::InventoryAccess SetClanRoleAccessCount(Messages::InventoryAccess access, int roleId, int count) {
    if (!access.ClanMembers) access.ClanMembers.emplace();
    (*access.ClanMembers)[roleId] = count;
    return access;
}

Messages::InventoryAccess SetOtherAccessCount(Messages::InventoryAccess access, int count) {
    access.Others = count;
    return access;
}

} // namespace Tarvish::InventoryAccessExtension
