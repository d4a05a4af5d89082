/*
 * Rebuilds the member list from each Party record and then tells the listeners what has changed.
 * The requests only go out and change nothing here; OnParty replaces the list, the leader and the
 * invitation flags, and TestParty takes the same path with a made-up record. Between records,
 * status messages and figures that appear or vanish update the members in place. Each record makes
 * new Member objects, so a pointer kept from an earlier one no longer follows the party.
 */
#include "logic/party/PartySystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "logic/party/Member.h"
#include "net/Connections.h"
#include "net/messages/social/Party.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PartySystem);

namespace {

constexpr const char* TestLeaderId = "party_test_leader";
constexpr const char* TestLeaderName = "Test Leader";
constexpr int TestLeaderFreq = 1;
/// Long enough that the made-up members stay online while a developer looks at them.
constexpr double TestOnlineSeconds = 3600;

// Full gauges, as 1 of 1 gives the ratio 1. The expiry is counted from the predicted server time,
// the clock that Member::IsOffline compares it with.
Messages::PartierStatus TestStatus(std::string entityId) {
    return {.EntityId = std::move(entityId),
            .Health = {1, 1},
            .Energy = {1, 1},
            .IsOnline = true,
            .ExpiresAt = Connections::Frontend().GetPredictedServerTime() + TestOnlineSeconds};
}

} // namespace

void PartySystem::OnAwake() {
    Connections::Frontend().On<Messages::Party>(this, &PartySystem::OnParty);
    Connections::Zevorazoro().On<Messages::PartierStatus>(this, &PartySystem::OnPartierStatus);
    GameManager::Instance()->AddOnReady(this, &PartySystem::GetParty);
    GameManager::Instance()->MainSceneLoaded.Add(this, [this] {
        // The player manager may not exist yet when this system awakes, so its events are
        // subscribed to once the main scene has loaded.
        if (!PlayerManager::HasInstance()) return;
        auto& players = *PlayerManager::Instance();
        players.PlayerAppeared.Add(this, [this](PlayerBehavior* player) {
            // A player outside the party finds no member and is passed over. Figures that are
            // already there when a record comes are linked by MakeMember instead.
            if (const MemberPtr member = player ? Find(player->EntityId) : nullptr) member->SetPlayer(player);
        });
        players.PlayerDisappeared.Add(this, [this](PlayerBehavior* player) {
            // Without a figure the member goes back to the life, stamina and expiry of the last
            // status.
            if (const MemberPtr member = player ? Find(player->EntityId) : nullptr) member->SetPlayer(nullptr);
        });
    });
}

void PartySystem::GetParty() {
    // Parties live on the online service; a local island has none.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend().Send(Messages::GetParty{});
}

void PartySystem::MakeParty() {
    Connections::Frontend().Send(Messages::MakeParty{}).Awaited(this);
}

void PartySystem::JoinIntoParty() {
    Connections::Frontend().Send(Messages::JoinIntoParty{}).Awaited(this);
}

void PartySystem::LeaveParty() {
    Connections::Frontend().Send(Messages::LeaveParty{}).Awaited(this);
}

void PartySystem::InviteIntoParty(const std::string& entityId) {
    // NotInParty looks at the list, which an open invitation fills too, so a player who is only
    // invited cannot invite others.
    if (!IsLeader() && !NotInParty()) return;
    // The invitation comes as the party's notice: a refusal or a time-out still tells the player.
    Connections::Frontend().Send(Messages::InviteIntoParty{.InviteeEntityId = entityId}).Awaited(this);
}

void PartySystem::RejectPartyInvitation() {
    Connections::Frontend().Send(Messages::RejectPartyInvitation{}).Awaited(this);
}

void PartySystem::CancelPartyInvitation(const std::string& entityId) {
    // The same message as for declining one's own invitation, but with the invitee named.
    Connections::Frontend().Send(Messages::RejectPartyInvitation{.InviteeEntityId = entityId}).Awaited(this);
}

void PartySystem::KickMember(const std::string& entityId) {
    Connections::Frontend()
        .Send(Messages::KickPartyMember{.MemberEntityId = entityId})
        .AwaitedAs<Messages::Party>(this);
}

void PartySystem::ElectPartyLeader(const std::string& entityId) {
    Connections::Frontend()
        .Send(Messages::ElectPartyLeader{.MemberEntityId = entityId})
        .AwaitedAs<Messages::Party>(this);
}

bool PartySystem::IsLeader() const {
    // Without the check for empty, a player whose id is not set yet would count as the leader when
    // there is no party.
    return !LeaderEntityId.empty() && LeaderEntityId == GameManager::PlayerId;
}

// Finds invited members as well as those who have joined; null if the id is not in the list.
PartySystem::MemberPtr PartySystem::Find(const std::string& entityId) const {
    const auto found =
        std::ranges::find(_partyMembers, entityId, [](const MemberPtr& member) { return member->EntityId; });
    return found == _partyMembers.end() ? nullptr : *found;
}

int PartySystem::GetMemberIndex(const Member& member) const {
    // Compares addresses, not ids: a Member kept from an earlier record gives -1, even if the same
    // player is still in the party.
    const auto found = std::ranges::find(_partyMembers, &member, [](const MemberPtr& each) { return each.get(); });
    return found == _partyMembers.end() ? -1 : static_cast<int>(found - _partyMembers.begin());
}

bool PartySystem::IsInParty(const std::string& entityId) const {
    // While the local player is only invited, the list is filled but nobody counts as a fellow
    // member.
    if (!IsAcceptedInParty) return false;
    const MemberPtr member = Find(entityId);
    return member && member->IsAccepted;
}

bool PartySystem::CanInvite(const std::string& entityId) const {
    if (!IsLeader() && !NotInParty()) return false;
    // Whoever has an open invitation is in the list already, so they cannot be invited again.
    return !Find(entityId);
}

// Leaves out the local player, but not members who are only invited.
std::vector<PartySystem::MemberPtr> PartySystem::FindMembersInRegion(const std::string& regionId) const {
    std::vector<MemberPtr> found;
    for (const MemberPtr& member : _partyMembers)
        if (!member->IsLocalPlayer() && member->RegionId == regionId) found.push_back(member);
    return found;
}

std::shared_ptr<const PlayerInfo> PartySystem::GetLeaderInfo() const {
    const auto leader = std::ranges::find_if(_partyMembers, [](const MemberPtr& member) { return member->IsLeader; });
    return leader == _partyMembers.end() ? nullptr : (*leader)->PlayerInfo;
}

bool PartySystem::ShowPartyHud() {
    return Preferences::GetBool(ShowPartyHudKey, true, Preferences::Level::Device);
}

void PartySystem::ShowPartyHud(bool show) {
    Preferences::SetBool(ShowPartyHudKey, show, Preferences::Level::Device);
    ShowPartyHudChanged.Raise();
}

PartySystem::MemberPtr PartySystem::MakeMember(const Messages::PartierStatus& status, bool isLeader, bool isAccepted) {
    auto member = std::make_shared<Member>(status.EntityId, isLeader, isAccepted);
    member->SetStatus(status);
    // Links a figure that is already in the world, the local player's own included, since no
    // appearance will be announced for it again.
    if (PlayerManager::HasInstance())
        member->SetPlayer(PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(status.EntityId));
    return member;
}

void PartySystem::OnParty(const Messages::Party& record) {
    // Must be taken before the list is emptied, because GetLeaderInfo searches that list.
    const auto previousLeader = GetLeaderInfo();
    _partyMembers.clear();
    if (!record.Info) {
        LeaderEntityId.clear();
        LeaderName.clear();
        IsInvited = IsAcceptedInParty = false;
        MembersUpdated.Raise();
        if (previousLeader) LeaderChanged.Raise();
        return;
    }
    const Messages::PartyInfo& info = *record.Info;
    LeaderName = info.LeaderRadioId.Name;
    LeaderEntityId = info.LeaderStatus.EntityId;
    _partyMembers.push_back(MakeMember(info.LeaderStatus, true, true));
    bool invited = false;
    for (const auto& [status, accepted] : info.MemberStatus) {
        _partyMembers.push_back(MakeMember(status, false, accepted));
        // Only the local player's own entry counts, and only until it is accepted.
        invited = invited || (!accepted && status.EntityId == GameManager::PlayerId);
    }
    // The old flag is kept so that Invited is raised once per invitation: a further record with
    // the invitation still open raises nothing.
    const bool wasInvited = std::exchange(IsInvited, invited);
    const MemberPtr self = Find(GameManager::PlayerId);
    // Stays false if the local player is not in the list at all.
    IsAcceptedInParty = self && self->IsAccepted;
    // Raised only after the list, the leader and both flags are set, so that a listener sees them
    // all from the same record.
    MembersUpdated.Raise();
    // With no info on a former leader, as with the first record, the leader counts as changed.
    if (!previousLeader || previousLeader->EntityId != LeaderEntityId) LeaderChanged.Raise();
    if (IsInvited && !wasInvited) Invited.Raise();
}

void PartySystem::TestParty(bool invite, bool accept) {
    Messages::Party record;
    if (invite)
        record.Info = Messages::PartyInfo{.LeaderRadioId = {TestLeaderName, TestLeaderFreq},
                                          .LeaderStatus = TestStatus(TestLeaderId),
                                          .MemberStatus = {{TestStatus(GameManager::PlayerId), accept}}};
    OnParty(record);
}

void PartySystem::OnPartierStatus(const Messages::PartierStatus& status) {
    // A status for someone outside the list changes no member, but the event is raised all the
    // same.
    if (const MemberPtr member = Find(status.EntityId)) member->SetStatus(status);
    PartierStatusUpdated.Raise();
}

} // namespace Tarvish
