// The records of clans: members, roles, fund and alliances.
#pragma once

#include "core/shared/Clan.h"
#include "core/shared/Economy.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct AllySlot {
    std::optional<std::string> ClanId;
    bool IsAlly = false;
    std::optional<double> AllySince;
    Shared::Clan::AllySlotState State{};
    std::optional<double> StateExpiresAt;
    NESTED_RECORD(ClanId, IsAlly, AllySince, State, StateExpiresAt)
};

/// One role of a clan.
struct MemberRole {
    int Id = 0;
    std::optional<std::string> Name;
    int Grade = 0;
    Shared::Clan::Permissions Permissions{};
    Shared::Clan::UserType UserType{};
    NESTED_RECORD(Id, Name, Grade, Permissions, UserType)
};

/// The grade of one clan member role.
struct RoleOrder {
    int RoleId = 0;
    int Grade = 0;
    NESTED_RECORD(RoleId, Grade)
};

// ---- Requests ----

/// Answered by AllySlots.
struct GetAllySlots {
    RECORD(9138745)
};

/// Admits an applicant.
struct ApproveClanApplier {
    std::string EntityId;
    RECORD(3657, EntityId)
};

/// Ends the alliance with a clan.
struct BreakAlly {
    std::string ClanId;
    RECORD(9138751, ClanId)
};

/// Asks what founding a clan costs. Answered by Costs.
struct GetClanCreationCosts {
    RECORD(3667)
};

/// Sets the clan emblem drawn in the emblem editor. Answered by OK.
struct SetClanEmblem {
    Bytes Emblem;
    RECORD(3695, Emblem)
};

/// Answered by Costs.
struct GetClanFund {
    RECORD(3678)
};

/// Sets the clan's notice and introduction texts.
struct SetClanInfo {
    std::string Notice;
    std::string Intro;
    RECORD(3699, Notice, Intro)
};

struct CancelClanJoinRequest {
    std::string ClanId;
    RECORD(1923487521, ClanId)
};

/// Answered by OK.
struct SetClanMemberRole {
    std::string TargetId;
    int RoleId = 0;
    RECORD(3662, TargetId, RoleId)
};

struct RequestClanRewards {
    RECORD(3706)
};

struct RequestClanStatusEffects {
    RECORD(3704)
};

/// Answered by Costs, the new fund.
struct DonateToClanFund {
    OrderedMap<Shared::Economy::Currency, int64_t> Costs;
    RECORD(3679, Costs)
};

/// Turns an applicant down.
struct DropClanApplier {
    std::string EntityId;
    RECORD(3659, EntityId)
};

struct InviteToClan {
    std::string EntityId;
    RECORD(3660, EntityId)
};

struct JoinClan {
    std::string ClanId;
    RECORD(3655, ClanId)
};

struct KickClanMember {
    std::string EntityId;
    RECORD(3661, EntityId)
};

struct LeaveClan {
    std::string ClanId;
    RECORD(3652, ClanId)
};

struct MakeClan {
    std::string ClanName;
    Shared::Economy::Currency Currency{};
    RECORD(3651, ClanName, Currency)
};

/// Removes a clan role; its members move to another.
struct RemoveMemberRole {
    int RoleId = 0;
    int MoveToRoleId = 0;
    RECORD(792253, RoleId, MoveToRoleId)
};

/// Sets the grades of the clan's roles.
struct SetMemberRoleGrades {
    std::vector<RoleOrder> RoleOrders;
    RECORD(792252, RoleOrders)
};

struct SetMemberRoleInfo {
    int RoleId = 0;
    MemberRole Info;
    RECORD(3681, RoleId, Info)
};

struct RefuseSuggestion {
    std::string ClanId;
    RECORD(9138750, ClanId)
};

struct RenameClan {
    std::string ClanName;
    RECORD(36510, ClanName)
};

/// Proposes an alliance to the clan.
struct SuggestAlly {
    std::string ClanId;
    RECORD(9138747, ClanId)
};

/// Proposes to the allied clan that the alliance end.
struct SuggestBreak {
    std::string ClanId;
    RECORD(9138748, ClanId)
};

/// Accepts another clan's proposal to make or to end an alliance.
struct AcceptSuggestion {
    std::string ClanId;
    RECORD(9138749, ClanId)
};

// ---- Answers and notices ----

struct AllySlots {
    std::vector<AllySlot> Slots;
    RECORD(9138746, Slots)
};

struct ClanApplyDropped {
    std::string ClanId;
    std::string ClanName;
    bool Expired = false;
    RECORD(98274512, ClanId, ClanName, Expired)
};

struct ClanInfoUpdated {
    RECORD(698346)
};

struct ClanRewardsUpdated {
    RECORD(3705)
};

struct ClanStatusEffectsUpdated {
    RECORD(3703)
};

// ---- Part of the protocol, but not used by this client ----

struct Appliers {
    std::vector<std::string> ApplierEntityIds;
    NESTED_RECORD(ApplierEntityIds)
};

struct GetAppliers {
    RECORD(3682)
};

} // namespace Tarvish::Messages
