// Whether the local player may use a structure, from its estate's licence and its own access settings.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactAccessExtension.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateInfo.h"
#include "logic/estates/EstateSystem.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Friends.h"

#include <algorithm>

namespace Tarvish {
namespace {

using Shared::Estate::AccessRights;
using Shared::Estate::OwnerType;
using Shared::Player::FriendType;

// A missing map and a missing key both give the fallback, so callers need no separate test for
// either.
template <class Map, class Key, class Value>
Value ValueOr(const std::optional<Map>& map, const Key& key, Value fallback) {
    if (!map) return fallback;
    const auto found = map->find(key);
    return found == map->end() ? fallback : found->second;
}

/// The local player's role in a tribe; -1 for none.
int MyRoleId() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player ? player->Clan.RoleId : -1;
}

bool IsPlayerEstate(OwnerType type) {
    return type == OwnerType::Player || type == OwnerType::PersonalPlayer;
}

} // namespace

// None is turned away before the flag test, so a grant of nothing never passes, whatever is
// needed.
bool Artifact::HasEnoughtAccessRights(AccessRights granted, AccessRights needed) {
    return granted != AccessRights::None && HasFlag(granted, needed);
}

// True when no component is named Port or Crack, which includes an empty list.
bool Artifact::IsInclusiveOfAccessRights(const std::vector<std::string>& components) {
    return std::ranges::none_of(components, [](const std::string& name) { return name == "Port" || name == "Crack"; });
}

// Rights add up over the components, starting from UseFacility: Inventory alone gives UseFacility
// and Take. Gate assigns instead of adding, so a blueprint with Gate alone needs Enter and not
// UseFacility.
AccessRights Artifact::GetIntuitiveAccessRights() const {
    AccessRights needed = AccessRights::UseFacility;
    for (const std::string& name : Blueprint.Components()) {
        if (name == "Inventory")
            needed = needed | AccessRights::Take;
        else if (name == "Workbench" || name == "Growable")
            needed = needed | AccessRights::Give | AccessRights::Take;
        else if (name == "Gate")
            needed = AccessRights::Enter;
    }
    return needed;
}

// Judges by the estate's licence alone. FriendType::Invalid stands for a player who is no friend
// of the owner.
bool Artifact::CheckEstatePermission(const Logic::Estate::EstateInfo* estate, FriendType friendType) const {
    if (!estate) return false;
    const Messages::EstateLicense& license = estate->License;
    // This shortcut skips the rights table. A System estate whose blueprint has a Port or Crack is
    // refused in the end, since no branch below covers that owner type.
    if ((license.Type == OwnerType::System || EstateSystem::IsAdmin(estate)) &&
        IsInclusiveOfAccessRights(Blueprint.Components()))
        return true;
    if (!license.AccessRights) return false;
    const Messages::AccessRights& rights = *license.AccessRights;
    AccessRights granted = AccessRights::None;
    if (IsPlayerEstate(license.Type)) {
        // Strangers get the rights for others. A friend whose type has no entry gets None, which
        // the final check refuses; the rights for others are not tried instead.
        if (friendType == FriendType::Invalid)
            granted = rights.ForOthers;
        else if (!rights.ForFriends)
            return false;
        else
            granted = ValueOr(rights.ForFriends, friendType, AccessRights::None);
    } else if (license.Type == OwnerType::ClanEstate) {
        // A clan member whose role is not listed likewise gets None and does not fall back to the
        // rights for others.
        granted = ClanSystem::IsMyClan(license.OwnerId) ? ValueOr(rights.ForClanMembers, MyRoleId(), AccessRights::None)
                                                        : rights.ForOthers;
    } else {
        return false;
    }
    return HasEnoughtAccessRights(granted, GetIntuitiveAccessRights());
}

// Judges by the structure's own settings, which hold plain yes or no answers, so the needed rights
// are not worked out here. A structure without such settings grants nothing.
bool Artifact::CheckArtifactPermission(const Logic::Estate::EstateInfo* estate, FriendType friendType) const {
    if (!estate || !ArtifactState.Access) return false;
    const Messages::ArtifactAccess& access = *ArtifactState.Access;
    const Messages::EstateLicense& license = estate->License;
    if (IsPlayerEstate(license.Type)) {
        if (friendType == FriendType::Invalid) return access.Others;
        return access.Friends && ValueOr(access.Friends, friendType, false);
    }
    if (license.Type == OwnerType::ClanEstate)
        return ClanSystem::IsMyClan(license.OwnerId) ? ArtifactAccessExtension::CheckClanRole(access, MyRoleId())
                                                     : access.Others;
    return false;
}

// The callback may run before this returns or later, when the friend type arrives. Admins pass
// here first, even for a Port or Crack.
void Artifact::CheckPermissionForMe(Callback<void(bool)> callback) const {
    const auto estate = GetEstateInfo();
    if (!estate) return callback(false);
    if (EstateSystem::IsAdmin(estate.get())) return callback(true);
    // The friend reply can come after this call has ended, so the lambda carries its own reference
    // and the estate. If the reference is empty by then, the callback is not called at all.
    const Ref<Artifact> self(const_cast<Artifact*>(this));
    const auto judge = [self, estate, callback](FriendType type) {
        if (!self) return;
        // Either source is enough; the structure's settings are consulted only when the licence
        // refuses.
        callback(self->CheckEstatePermission(estate.get(), type) || self->CheckArtifactPermission(estate.get(), type));
    };
    const auto& license = estate->License;
    // The friend type is requested only for a player's estate whose owner is a friend. In all
    // other cases, including when no social system exists, the player is judged as a stranger.
    if (IsPlayerEstate(license.Type) && SocialSystem::HasInstance() &&
        SocialSystem::Instance()->IsFriend(license.OwnerId)) {
        SocialSystem::GetMyFriendType(
            license.OwnerId, {Forever(), [judge](const Messages::FriendType& reply) { judge(reply._FriendType); }});
        // Without this return the stranger's verdict would also reach the callback.
        return;
    }
    judge(FriendType::Invalid);
}

} // namespace Tarvish
