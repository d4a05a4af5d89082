// The tribes of the online world: the local player's tribe or the one applied to, its alliance slots, a cache of the
// tribes that the gateway describes, the atlas of their emblems, and every request that the tribe screens send.
//
// Tribes live only on the online service: outside cluster mode Online nobody answers, so tribe look-ups answer none
// and requests answer false at once without being sent.
#pragma once

#include "app/GameSystem.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/maths/Point2.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "logic/notification/CountableNotification.h"
#include "net/messages/clan/Clan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish::Logic::Clan {
class Clan;
struct ClanJson;
} // namespace Tarvish::Logic::Clan

namespace Tarvish::UI {
class EmblemAtlas;
}

namespace Tarvish::Messages {
struct Costs;
}

namespace Tarvish {

class PlayerBehavior;

class ClanSystem : public GameSystem<ClanSystem> {
    COMPONENT(ClanSystem, GameSystem)

public:
    using ClanPtr = std::shared_ptr<Logic::Clan::Clan>;
    using ClanAnswer = Callback<void(const ClanPtr&)>;
    using Result = Callback<void(bool)>;

    static constexpr float MessageSeconds = 3;
    static constexpr float MadeNoticeSeconds = 1.8f;

    /// The local player's tribe id changed.
    Event<> ClanChanged;
    /// The player's tribe or the tribe applied to was fetched, changed or dropped.
    Event<> ClanInfoUpdated;
    Event<> AlliesUpdated;
    /// The menu's badge: the applicants that the local player may admit, recounted as the tribe is fetched.
    Notification::Countable Applicants{NotificationType::Normal, Notification::View::Toggle};
    /// 0 without the right to admit them.
    static int ApplicantsToAdmit();

    /// The answer for a tribe that the gateway does not know.
    static const ClanPtr& InvalidClan();

    ClanSystem();
    ~ClanSystem() override;

    const ClanPtr& PlayerClan() const { return _playerClan; }
    const ClanPtr& WaitingClan() const { return _waitingClan; }
    const std::optional<std::vector<Messages::AllySlot>>& Allies() const { return _allies; }

    /// Null while there is no tribe system.
    static UI::EmblemAtlas* EmblemAtlas();
    static void GetEmblem(const std::string& clanId, Callback<void(Point2)> onResult, bool refresh = false);
    /// Null at once outside cluster mode Online; else the cached tribe, or a fetch.
    static void GetClanInfo(const std::string& clanId, ClanAnswer callback, bool refresh = false, bool detail = false);
    /// Searches tribes by name; a search that the gateway did not answer answers nullopt, one outside cluster mode
    /// Online none.
    void RequestClanInfo(const std::string& clanName,
                         Callback<void(const std::optional<std::vector<ClanPtr>>&)> callback);
    static void RefreshPlayerClan();
    /// Asks again for the player's tribe just after that server time, when a rename or emblem window closes; none
    /// stops the pending one. One is pending at most.
    void RefreshPlayerClanAt(std::optional<double> serverTime);
    void GetAllySlots();

    static bool IsMyClan(const PlayerBehavior& other);
    static bool IsMyClan(const std::string& clanId);
    static bool IsMyClanOrAlliance(const PlayerBehavior& other);
    static bool IsMyClanOrAlliance(const std::string& clanId);
    bool IsAlliedClan(const std::string& clanId) const;
    /// The experience that begins and ends a level; 0 where the table has none.
    static void GetExpRange(int level, std::int64_t& min, std::int64_t& max);

    static void JoinClan(const Logic::Clan::Clan& clan, Result onResult = {});
    static void CancelWaitingClan(const std::string& clanId);
    static void MakeClan(Shared::Economy::Currency currency, const std::string& clanName, Result onResult = {});
    static void GetClanMakeCost(Callback<void(const Messages::Costs&)> onResult, Callback<void()> onFailure);
    /// The tribe's fund. `onFailure` hears a refusal, a lost request or there being nothing to ask (offline, no tribe),
    /// which `onResult` never does: a caller that shows nothing until it knows keeps showing nothing.
    static void GetClanFund(Callback<void(const Messages::Costs&)> onResult, Callback<void()> onFailure = {});
    static void DonateToClanFund(Shared::Economy::Currency currency, std::int64_t amount, Result onResult = {});
    static void LeaveClan(Result onResult = {});
    static void KickMember(const std::string& entityId, Result onResult = {});
    static void Invite(const PlayerBehavior& player);
    static void ApproveApplier(const std::string& entityId);
    static void DropApplier(const std::string& entityId);
    static void SetClanNotice(const std::string& notice, Result onResult = {});
    static void SetClanIntro(const std::string& intro, Result onResult = {});
    static void SetClanComment(const std::string& notice, const std::string& intro, Result onResult = {});
    static void RenameClan(const std::string& clanName, Result onResult = {});
    static void SetClanEmblem(std::vector<std::uint8_t> emblem, Callback<void()> onSuccess);
    static void SetMemberRole(const std::string& entityId, int roleId, Callback<void()> onSuccess);
    /// Grades from 0 in the order given; nothing is sent for an empty order.
    static void SetMemberRoleGrades(const std::vector<int>& order, Result onResult);
    static void SetMemberRoleInfo(const Messages::MemberRole& role, Result onResult);
    static void RemoveMemberRole(int roleId, int moveToId, Result onResult);
    static void SuggestAlly(const std::string& clanId);
    static void SuggestBreak(const std::string& clanId);
    static void AcceptSuggestion(const std::string& clanId);
    static void RefuseSuggestion(const std::string& clanId);
    static void BreakAlly(const std::string& clanId);
    void RequestClanRewards();
    void RequestClanStatusEffects();

private:
    using Cache = AsyncCachedDictionary<std::string, ClanPtr>;

    void OnAwake() override;
    void OnReady();
    void Fetch(const std::string& clanId, const ClanPtr& cached, Cache::Reply reply);
    void RequestPlayerClan();
    void OnReceivePlayerClan(const ClanPtr& clan);
    void OnReceiveWaitingClan(const ClanPtr& clan);
    void UpdateLocalplayerMember();
    void OnChangePlayerClan(PlayerBehavior* player);
    void OnAllySlots(const Messages::AllySlots& record);
    void OnClanApplyDropped(const Messages::ClanApplyDropped& record);
    Routine RefreshAfter(double seconds);

    Cache _cachedClanDict;
    std::set<std::string> _simpleInfoRequestSet;
    std::unique_ptr<UI::EmblemAtlas> _emblemAtlas;
    ClanPtr _playerClan;
    ClanPtr _waitingClan;
    std::optional<std::vector<Messages::AllySlot>> _allies;
    RoutineHandle _refreshBinder;
};

} // namespace Tarvish
