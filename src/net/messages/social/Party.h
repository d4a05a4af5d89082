// The records of parties.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Vector.h"
#include "net/messages/social/Radio.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct PartierStatus {
    std::string EntityId;
    std::string RegionId;
    Point2 Tile;
    Vector2 Health{};
    Vector2 Energy{};
    int Level = 0;
    bool IsOnline = false;
    double ExpiresAt = 0;
    RECORD(20000, EntityId, RegionId, Tile, Health, Energy, Level, IsOnline, ExpiresAt)
};

/// The leader's radio id and status, and each member's status with whether the member has accepted.
struct PartyInfo {
    RadioId LeaderRadioId;
    PartierStatus LeaderStatus;
    std::vector<std::pair<PartierStatus, bool>> MemberStatus;
    NESTED_RECORD(LeaderRadioId, LeaderStatus, MemberStatus)
};

// ---- Requests ----

/// Hands the party's lead to a member.
struct ElectPartyLeader {
    std::string MemberEntityId;
    RECORD(20010, MemberEntityId)
};

struct InviteIntoParty {
    std::string InviteeEntityId;
    RECORD(20004, InviteeEntityId)
};

struct JoinIntoParty {
    RECORD(20006)
};

struct KickPartyMember {
    std::string MemberEntityId;
    RECORD(20009, MemberEntityId)
};

struct LeaveParty {
    RECORD(20008)
};

struct MakeParty {
    RECORD(20003)
};

/// Answered by Party.
struct GetParty {
    RECORD(20001)
};

struct RejectPartyInvitation {
    std::optional<std::string> InviteeEntityId;
    RECORD(20007, InviteeEntityId)
};

// ---- Answers and notices ----

struct Party {
    std::optional<std::string> Id;
    std::optional<PartyInfo> Info;
    RECORD(20002, Id, Info)
};

} // namespace Tarvish::Messages
