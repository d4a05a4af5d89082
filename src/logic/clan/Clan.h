// A tribe as the gateway describes it: name, level, fund, notice board, roles with their rights, members and the
// players who asked to join. The clan system keeps one object per tribe and fills it again in place, so that a screen
// holding it sees each new answer.
#pragma once

#include "core/shared/Clan.h"
#include "core/text/Gettext.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"
#include "net/messages/clan/Clan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Logic::Clan {

using Shared::Clan::Permissions;
using Shared::Clan::UserType;

/// One role as the gateway's document gives it.
struct RoleInfo {
    int Id = 0;
    int Grade = 0;
    Permissions Permissions{};
    UserType UserType{};
    Gettext Name;
    SNAKE_FIELDS(Id, Grade, Permissions, UserType, Name)
};

/// The gateway's document of one tribe; "members" comes only in the detailed form.
struct ClanJson {
    std::string Id;
    std::string Name;
    std::int64_t Fund = 0;
    int Level = 0;
    std::int64_t Exp = 0;
    std::string Intro;
    std::string Notice;
    int MemberCount = 0;
    int Capacity = 0;
    Gettext Mainland;
    std::optional<std::vector<std::pair<std::string, int>>> Members;
    double RenameableUntil = 0;
    double EmblemChangeableUntil = 0;
    std::vector<std::string> Appliers;
    std::optional<OrderedMap<int, RoleInfo>> RoleInfos;
    SNAKE_FIELDS(Id, Name, Fund, Level, Exp, Intro, Notice, MemberCount, Capacity, Mainland, Members, RenameableUntil,
                 EmblemChangeableUntil, Appliers, RoleInfos)
};

/// The answer of a search by name.
struct ClanJsonContainer {
    std::vector<ClanJson> Clans;
    SNAKE_FIELDS(Clans)
};

/// A member, or an applicant, whose role is -1.
struct Member {
    std::string EntityId;
    int RoleId = 0;
    bool IsApplier = false;
};

class Clan {
public:
    static constexpr int MaxClanNoticeLength = 250;
    static constexpr int MaxClanIntroLength = 55;

    std::string Id;
    std::string Name;
    int Capacity = 0;
    int Level = 0;
    std::int64_t Exp = 0;
    float Fund = 0;
    std::string Notice;
    std::string Intro;
    std::string Mainland;
    double RenameableUntil = 0;
    double EmblemChangeableUntil = 0;
    bool IsDetail = false;
    /// None when the last document carried no member list.
    std::optional<std::vector<Member>> Members;
    /// None when nobody waits.
    std::optional<std::vector<Member>> Appliers;

    void Set(const ClanJson& json, bool isDetail);

    /// By grade, then by id.
    const OrderedMap<int, Messages::MemberRole>& RoleInfos() const { return _roleInfos; }
    int MemberCount() const;
    /// Every right a role can be given, in the order the role editor lists them.
    static const std::vector<Permissions>& AllPermissions();
    const Member* GetMember(const std::string& entityId) const;
    const Member* GetApplier(const std::string& entityId) const;
    /// A zeroed role when the tribe has none of that id.
    bool TryGetRole(int id, Messages::MemberRole& role) const;
    const Messages::MemberRole* FindRole(int id) const;

private:
    OrderedMap<int, Messages::MemberRole> _roleInfos;
    int _memberCount = 0;
};

/// The rights a role holds: the founder's role holds all of them.
Permissions GetPermissions(const Messages::MemberRole& role);
bool HasPermission(const Messages::MemberRole& role, Permissions permission);

} // namespace Tarvish::Logic::Clan
