// The party: a few players led by one, joined by invitation. It mirrors the server's last Party record as a member
// list, leader first, follows each member's status, and sends the party's requests; none waits for a reply, since
// the server answers with a new Party record.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Party;
struct PartierStatus;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::Party {
class Member;
}

namespace Tarvish {

class PlayerInfo;

class PartySystem : public GameSystem<PartySystem> {
    COMPONENT(PartySystem, GameSystem)

public:
    using Member = Logic::Party::Member;
    using MemberPtr = std::shared_ptr<Member>;
    static constexpr auto ShowPartyHudKey = "show_party_hud";

    Event<> Invited;
    Event<> MembersUpdated;
    Event<> LeaderChanged;
    Event<> PartierStatusUpdated;
    Event<> ShowPartyHudChanged;

    std::string LeaderName;
    std::string LeaderEntityId;
    bool IsInvited = false;
    bool IsAcceptedInParty = false;

    void GetParty();
    void MakeParty();
    void JoinIntoParty();
    void LeaveParty();
    /// Only the leader, or a player without a party, invites.
    void InviteIntoParty(const std::string& entityId);
    /// Declines the local player's own invitation.
    void RejectPartyInvitation();
    /// The leader withdraws an invitation.
    void CancelPartyInvitation(const std::string& entityId);
    void KickMember(const std::string& entityId);
    void ElectPartyLeader(const std::string& entityId);

    bool IsLeader() const;
    bool NotInParty() const { return _partyMembers.empty(); }
    int MemberCount() const { return static_cast<int>(_partyMembers.size()); }
    const MemberPtr& GetMember(int index) const { return _partyMembers.at(index); }
    const std::vector<MemberPtr>& Members() const { return _partyMembers; }
    int GetMemberIndex(const Member& member) const;
    /// Both the local player and that player have joined.
    bool IsInParty(const std::string& entityId) const;
    bool CanInvite(const std::string& entityId) const;
    std::vector<MemberPtr> FindMembersInRegion(const std::string& regionId) const;
    /// Null without a leader, or before the gateway told who it is.
    std::shared_ptr<const PlayerInfo> GetLeaderInfo() const;

    static bool ShowPartyHud();
    void ShowPartyHud(bool show);

    void OnParty(const Messages::Party& record);
    /// For developers: a made-up party whose only member besides a test leader is the local player, invited or
    /// already in it; without `invite`, no party at all. The screens and the HUD then show it as the server's own.
    void TestParty(bool invite, bool accept);

protected:
    void OnAwake() override;

private:
    void OnPartierStatus(const Messages::PartierStatus& status);
    MemberPtr MakeMember(const Messages::PartierStatus& status, bool isLeader, bool isAccepted);
    MemberPtr Find(const std::string& entityId) const;

    std::vector<MemberPtr> _partyMembers;
};

} // namespace Tarvish
