/*
 * Turns the gateway's document of a tribe into the object that screens hold, and answers questions
 * about its members, applicants, roles and rights. Set overwrites the whole object from one
 * document, and the lookups then read the lists it filled. Pointers they return lead into those
 * lists, so they must not be kept past the next Set.
 */
#include "logic/clan/Clan.h"

#include <algorithm>

namespace Tarvish::Logic::Clan {
namespace {

// The same five rights are listed in Clan::AllPermissions; a new one has to be added in both
// places, or the founder's role and the role editor would disagree.
constexpr Permissions EveryPermission = Permissions::ApproveMember | Permissions::PromoteMember |
                                        Permissions::EditClanInfo | Permissions::OccupyWarphole | Permissions::Research;

// A list that is absent is searched as an empty one, so callers cannot tell "no list in the
// document" from "not in the list".
const Member* Find(const std::optional<std::vector<Member>>& list, const std::string& entityId) {
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, entityId, &Member::EntityId);
    return found == list->end() ? nullptr : &*found;
}

} // namespace

// Nothing of the former document survives: a summary without members, applied to a detailed
// object, drops its member list. Callers that want to keep the details must not call this with a
// summary.
void Clan::Set(const ClanJson& json, bool isDetail) {
    Id = json.Id;
    Name = json.Name;
    Capacity = json.Capacity;
    Fund = static_cast<float>(json.Fund);
    Level = json.Level;
    Notice = json.Notice;
    Intro = json.Intro;
    Exp = json.Exp;
    Mainland = json.Mainland.ToString();
    RenameableUntil = json.RenameableUntil;
    EmblemChangeableUntil = json.EmblemChangeableUntil;
    IsDetail = isDetail;

    _roleInfos.clear();
    if (json.RoleInfos) {
        std::vector<RoleInfo> roles;
        for (const auto& [id, role] : *json.RoleInfos) roles.push_back(role);
        // The map is filled in sorted order so that RoleInfos() can be walked by rank. Roles given
        // as id 5 grade 1, id 2 grade 1 and id 9 grade 0 come out as 9, 2, 5.
        std::ranges::stable_sort(roles, [](const RoleInfo& a, const RoleInfo& b) {
            return a.Grade != b.Grade ? a.Grade < b.Grade : a.Id < b.Id;
        });
        for (const RoleInfo& role : roles)
            _roleInfos.insert_or_assign(role.Id, Messages::MemberRole{.Id = role.Id,
                                                                      .Name = role.Name.ToString(),
                                                                      .Grade = role.Grade,
                                                                      .Permissions = role.Permissions,
                                                                      .UserType = role.UserType});
    }

    if (json.Members) {
        if (!Members) Members.emplace();
        Members->clear();
        for (const auto& [entityId, roleId] : *json.Members)
            Members->push_back({.EntityId = entityId, .RoleId = roleId, .IsApplier = false});
    } else {
        // Without a list, MemberCount() falls back on the number the document states; with one, it
        // counts the list and _memberCount is not read.
        Members.reset();
        _memberCount = json.MemberCount;
    }

    // An empty list becomes none, so a present Appliers has at least one entry after Set.
    if (json.Appliers.empty()) {
        Appliers.reset();
    } else {
        if (!Appliers) Appliers.emplace();
        Appliers->clear();
        for (const std::string& entityId : json.Appliers)
            Appliers->push_back({.EntityId = entityId, .RoleId = -1, .IsApplier = true});
    }
}

int Clan::MemberCount() const {
    return Members ? static_cast<int>(Members->size()) : _memberCount;
}

const std::vector<Permissions>& Clan::AllPermissions() {
    static const std::vector<Permissions> all{Permissions::ApproveMember, Permissions::PromoteMember,
                                              Permissions::EditClanInfo, Permissions::OccupyWarphole,
                                              Permissions::Research};
    return all;
}

const Member* Clan::GetMember(const std::string& entityId) const {
    return Find(Members, entityId);
}

const Member* Clan::GetApplier(const std::string& entityId) const {
    return Find(Appliers, entityId);
}

// `role` is written in both cases, so nothing of its earlier contents remains when the id is
// unknown.
bool Clan::TryGetRole(int id, Messages::MemberRole& role) const {
    const Messages::MemberRole* found = FindRole(id);
    role = found ? *found : Messages::MemberRole{};
    return found != nullptr;
}

const Messages::MemberRole* Clan::FindRole(int id) const {
    const auto found = _roleInfos.find(id);
    return found == _roleInfos.end() ? nullptr : &found->second;
}

// For the founder's role the stored Permissions are ignored, so it keeps every right whatever the
// document says.
Permissions GetPermissions(const Messages::MemberRole& role) {
    return role.UserType == UserType::Root ? EveryPermission : role.Permissions;
}

// A role holding only Research passes when asked for Research | ApproveMember, since one shared
// bit is enough. A caller that needs both must ask twice.
bool HasPermission(const Messages::MemberRole& role, Permissions permission) {
    // Any right asked for will do; asking for none is answered no, even for the founder.
    return (static_cast<int>(GetPermissions(role)) & static_cast<int>(permission)) != 0;
}

} // namespace Tarvish::Logic::Clan
