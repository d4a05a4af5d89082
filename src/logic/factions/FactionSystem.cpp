/*
 * Keeps one Faction per type, fills them from server messages and sends the player's requests
 * about missions and support. Each handler first writes into the factions, then works out the
 * derived times and the mission state, and raises FactionsUpdated last, so listeners find
 * everything in step. Since some changes come from time alone, OnUpdate compares the clock with
 * the earliest times kept from those messages. The mission state stays untouched until both the
 * factions and the missions have arrived once, in either order. Replies to recommending, swapping
 * and recharging take the same path as the pushed mission list, with a flag that marks them as
 * recommendations.
 */
#include "logic/factions/FactionSystem.h"

#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Prototypes.h"
#include "data/social/Factions.h"
#include "engine/base/Strings.h"
#include "logic/explore/Region.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/clan/SupportRequests.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Replies.h"
#include "net/messages/shop/RewardEffects.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(FactionSystem);

using L10N::T::_;

namespace {

using Shared::Faction::FactionType;

// The value is only a hook: initialising it runs the registration during static initialisation.
// The two event factions share one icon.
const bool hasIcons = IconMap::Register({{FactionType::ChlorophylForum, "faction_forum"},
                                         {FactionType::ChamberOfPioneer, "faction_pioneer"},
                                         {FactionType::TheFirm, "faction_firm"},
                                         {FactionType::TheCommittee, "faction_committee"},
                                         {FactionType::Lama, "faction_lama"},
                                         {FactionType::RescueTf, "faction_rescue"},
                                         {FactionType::SubStory, "faction_substory"},
                                         {FactionType::EventHalloween, "faction_event"},
                                         {FactionType::EventCherryblossom, "faction_event"}});

constexpr float ShuffledMessageSeconds = 4;
constexpr float RechargedNoticeSeconds = 1.8f;

/// Only the online service knows factions; elsewhere nothing answers their requests.
bool IsOnline() {
    return GameManager::ClusterMode == ClusterMode::Online;
}

} // namespace

double FactionSystem::Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

void FactionSystem::UpdateBadge() {
    const double now = Connections::Frontend().GetPredictedServerTime();
    // One time is used for all factions, so they are judged at the same instant. The availability
    // test is there for the talks, since GetTalkNotification looks at neither the level nor the
    // opening period.
    Badge.SetOn(std::ranges::any_of(_factions, [now](const auto& entry) {
        const Faction& faction = entry.second;
        return faction.IsAvailable(now) && (faction.IsSupportRequestAvailable(now) || faction.GetTalkNotification());
    }));
}

void FactionSystem::OnAwake() {
    // The entries are made once here, and the handlers below change them in place, so an update
    // does not invalidate pointers from GetFaction and GetFactions.
    for (const FactionType type : EnumValues<FactionType>())
        if (type != FactionType::Invalid) _factions.emplace(type, Faction(type));

    auto& frontend = Connections::Frontend();
    // A list that comes by this way is not the answer to a recommendation, so it must not move
    // LastRecommendedAt.
    frontend.On<Messages::MissionInfos>(
        this, [this](const Messages::MissionInfos& record) { OnMissionInfos(record, false); });
    frontend.On<Messages::Factions>(this, &FactionSystem::OnFactions);
    frontend.On<Messages::SupportRequests>(this, &FactionSystem::OnSupportRequests);
    FactionsUpdated.Add(this, &FactionSystem::UpdateBadge);
    // Needed beside FactionsUpdated because a support request can become available by time
    // passing, with no message at all.
    SupportRequestAvailableChanged.Add(this, &FactionSystem::UpdateBadge);

    auto& manager = *GameManager::Instance();
    manager.PreReconnect.Add(this, [this] { _missionToDoUpdater.Clear(); });
    manager.AddOnReady(this, &FactionSystem::OnReady);

    auto& statistics = *StatisticsSystem::Instance();
    statistics.LevelChanged.Add(this, &FactionSystem::OnLevelChanged);
    statistics.Rewarded.Add(this, &FactionSystem::OnRewarded);
}

void FactionSystem::OnReady() {
    // Comes before the test for the online service, so that the factions of an earlier session are
    // also emptied when the new one has none. Level 0 then makes each of them unavailable.
    for (auto& [type, faction] : _factions) faction.Reset();
    if (!IsOnline()) return;
    auto& frontend = Connections::Frontend();
    frontend.Send(Messages::GetFactions{});
    frontend.Send(Messages::GetMissions{});
    // Only the times here; the faction screen fetches the whole list when it opens.
    frontend.Send(Messages::GetSupportRequests{.RequestedUntilsOnly = true});
}

void FactionSystem::OnUpdate() {
    const double now = Now();
    // The stored time is the earliest among the factions, so this turns true as soon as the first
    // of them can send.
    const bool available = _supportRequestAvailableAt < now;
    // The event marks a change in either direction and is not raised every frame.
    if (available != _supportRequestAvailable) {
        _supportRequestAvailable = available;
        RecomputeSupportRequestAvailableAt();
        SupportRequestAvailableChanged.Raise();
    }
    // The handlers cover what the server reports; this covers a faction's mission time passing
    // between messages.
    if (now > _missionAvailableAt) UpdateMissionState();
}

// Null for Invalid and for a type the enumeration lacks, which a record from the server may carry;
// the handlers therefore test the result.
Logic::Faction::Faction* FactionSystem::GetFaction(FactionType type) {
    const auto found = _factions.find(type);
    return found == _factions.end() ? nullptr : &found->second;
}

bool FactionSystem::IsFactionEnabled(FactionType type) {
    const Faction* faction = GetFaction(type);
    // Looks at the level alone. A faction outside its opening period still counts as enabled here,
    // though IsAvailable refuses it.
    return faction && faction->Level > 0;
}

// The vector is new on each call, but it points at the system's own factions, so a change made
// through it is a real one.
std::vector<Logic::Faction::Faction*> FactionSystem::GetFactions() {
    std::vector<Faction*> factions;
    for (auto& [type, faction] : _factions) factions.push_back(&faction);
    return factions;
}

// The reference stays good until the island changes: the list is then rebuilt in place, so copy it
// to keep it longer.
const std::vector<Shared::Faction::FactionType>& FactionSystem::MissionFactionTypes() {
    // Worked out once an island: a session stays on one.
    if (!_missionFactionTypes || _missionFactionRegion != GameManager::Region.get()) {
        _missionFactionTypes.emplace();
        _missionFactionRegion = GameManager::Region.get();
        const Yaml::RegionTemplate* row =
            GameManager::Region ? Yaml::RegionTemplateDict::Get(GameManager::Region->TemplateId) : nullptr;
        // Without an island or a row the list stays empty, and that result is kept too; the
        // mission state then comes out as Disabled.
        if (row) *_missionFactionTypes = row->Factions;
    }
    return *_missionFactionTypes;
}

std::shared_ptr<Logic::Faction::MissionToDoCollection> FactionSystem::FindFactionToDoCollection(FactionType faction) {
    using Logic::PlayGuide::ToDoListSystem;
    // Tested first because Instance() is used right after it; the list may not exist at this
    // moment.
    if (!ToDoListSystem::HasInstance()) return nullptr;
    const auto collection =
        ToDoListSystem::Instance()->FindCollection(Logic::Faction::MissionToDoUpdater::GenerateKey(faction));
    // Null both when no collection has the key and when the one found is of another type.
    return std::dynamic_pointer_cast<Logic::Faction::MissionToDoCollection>(collection);
}

bool FactionSystem::IsAnySupportRequestAvailable() {
    const double now = Now();
    return std::ranges::any_of(_factions,
                               [now](const auto& entry) { return entry.second.IsSupportRequestAvailable(now); });
}

// Finds the earliest time at which any faction can send. Negative times mean never and must be
// skipped, or they would win the minimum and look long past: from -1, 500 and 300 comes 300. If
// all are negative, the result stays Never.
void FactionSystem::RecomputeSupportRequestAvailableAt() {
    _supportRequestAvailableAt = Never;
    for (const auto& [type, faction] : _factions)
        if (faction.SupportRequestAvailableAt >= 0)
            _supportRequestAvailableAt = std::min(_supportRequestAvailableAt, faction.SupportRequestAvailableAt);
}

// Sums up the island's factions in one state. Ready wins as soon as one faction has something to
// offer; Idle means that at least one has no mission and none is ready; Disabled remains when
// every known faction on the list has a started mission, or when the list is empty.
void FactionSystem::UpdateMissionState() {
    // With one half alone the answer would be wrong: before the mission list arrives, a faction
    // with a running mission looks as if it had none.
    if (!_isFactionInitialized || !_isMissionInitialized) return;
    const double now = Now();
    _missionAvailableAt = Never;
    MissionState state = MissionState::Disabled;
    for (const FactionType type : MissionFactionTypes()) {
        const Faction* faction = GetFaction(type);
        if (!faction) continue;
        if (!faction->Mission) {
            // The second test asks whether a recommendation has been made since the mission came
            // due. Due at 500, last asked at 400 and now 600 gives Ready; once asked at 550
            // without getting a mission, the faction counts as Idle until a later time is set.
            if (faction->IsMissionAvailable(now) && faction->LastRecommendedAt < faction->MissionAvailableAt)
                return OnUpdateMissionState(MissionState::Ready);
            state = MissionState::Idle;
            // Keeps the earliest time, at which OnUpdate has to look again.
            _missionAvailableAt = std::min(_missionAvailableAt, faction->MissionAvailableAt);
        } else if (!faction->Mission->StartedAt) {
            // Offered but not yet accepted, so the player still has something to do.
            return OnUpdateMissionState(MissionState::Ready);
        }
    }
    OnUpdateMissionState(state);
}

void FactionSystem::OnUpdateMissionState(MissionState state) {
    if (state == _missionState) return;
    // Stored before the event, so a listener that leads back here with the same state stops at the
    // test above.
    _missionState = state;
    MissionStateUpdated.Raise(state);
}

void FactionSystem::OnFactions(const Messages::Factions& record) {
    _dailyMissionAvailableAt = record.DailyMissionAvailableAt;
    // All records are stored in a first pass, so a listener to FactionPointChanged in the second
    // pass sees every faction up to date and not just those before its own.
    for (const auto& entry : record._Factions)
        if (Faction* faction = GetFaction(entry.Type)) faction->SetFactionData(entry);
    for (const auto& entry : record._Factions) {
        const Faction* faction = GetFaction(entry.Type);
        if (!faction) continue;
        // Only a gain is reported: 120 before and 150 now raises 30. A loss, or a record without
        // the earlier points, raises nothing.
        if (entry.PointBefore && entry.Point - *entry.PointBefore > 0)
            FactionPointChanged.Raise(*faction, entry.Point - *entry.PointBefore);
        // What was unlocked before this login is no news.
        if (const auto* talks = _isFactionInitialized ? nullptr : Yaml::TalksYaml::Get(entry.Type))
            for (const auto& talk : *talks) {
                // Relies on talks listed by rising points, as GetTalkNotification does.
                if (talk.FriendshipPoint > faction->Point) break;
                // The mark is set on the table's own talk, which is where GetTalkNotification
                // reads it.
                talk.IsRead = true;
            }
    }
    // Set after the loop, which uses the flag to recognise the first record. Set earlier, old
    // talks would show up as unread.
    _isFactionInitialized = true;
    UpdateMissionState();
    FactionsUpdated.Raise();
}

// Treats the record as the full list of missions: a faction that it does not mention loses the one
// it had. With fromRecommend, the record answers a request for new missions.
void FactionSystem::OnMissionInfos(const Messages::MissionInfos& record, bool fromRecommend) {
    _isMissionInitialized = true;
    // A missing time becomes 0, which ShuffleCondition takes as never swapped, so the count is
    // then used as it is.
    _shuffleCondition.Set(record.ShuffleCount, record.ShuffleAt.value_or(0));
    const double now = Now();
    for (auto& [type, faction] : _factions) {
        faction.Mission.reset();
        // Stamps all factions, including those that got nothing; this is what keeps
        // UpdateMissionState from calling them Ready again for the same mission time.
        if (fromRecommend) faction.LastRecommendedAt = now;
        // Unlike the mission itself, the time is replaced only when the record has one for this
        // type; otherwise the old time stands.
        if (const auto at = record.MissionActivatesAt.find(type); at != record.MissionActivatesAt.end())
            faction.MissionAvailableAt = at->second;
        if (record.RecommendFailReasons)
            if (const auto reason = record.RecommendFailReasons->find(type);
                reason != record.RecommendFailReasons->end())
                faction.RecommendFailReason = reason->second;
    }
    // Has to follow the loop above, which clears every mission. Should two missions name the same
    // faction, the later one stays.
    for (const auto& mission : record.Missions)
        if (Faction* faction = GetFaction(mission.Faction)) faction->Mission = mission;
    _missionToDoUpdater.Update(record.Missions);
    UpdateMissionState();
    FactionsUpdated.Raise();
}

void FactionSystem::OnSupportRequests(const Messages::SupportRequests& record) {
    _getSupportRequestsSucceeded = true;
    // This level and the end time below are what CheckSupportRequests later compares to decide
    // whether the list is out of date.
    _lastSupportRequestsLevel = record.Level;
    _supportRequestsEndAt = record.EndAt;
    for (auto& [type, faction] : _factions) {
        // The lists are emptied first, since the requests below are appended and would otherwise
        // pile up with each record.
        faction.ClearSupportRequests();
        if (std::ranges::find(record.FactionTypes, type) != record.FactionTypes.end()) {
            const auto until = record.Untils.find(type);
            // A type that is listed without a time can send at once, hence 0; a type that is not
            // listed at all gets -1 and never can.
            faction.SupportRequestAvailableAt = until == record.Untils.end() ? 0 : until->second;
        } else {
            faction.SupportRequestAvailableAt = -1;
        }
    }
    for (const auto& request : record.Requests)
        if (Faction* faction = GetFaction(request.FactionType)) faction->AddSupportRequests(request);
    RecomputeSupportRequestAvailableAt();
    FactionsUpdated.Raise();
}

// Changes one request and leaves the rest of the list alone, unlike OnSupportRequests. A type with
// no entry is ignored and raises nothing.
void FactionSystem::OnSupportRequestUpdated(const Messages::SupportRequestUpdated& record) {
    Faction* faction = GetFaction(record.FactionType);
    if (!faction) return;
    faction->UpdateSupportRequest(record.RequestId, record.RemainCount);
    // The waiting time belongs to the whole faction, so sending one request holds back its others
    // as well.
    faction->SupportRequestAvailableAt = record.AvailableAt;
    RecomputeSupportRequestAvailableAt();
    FactionsUpdated.Raise();
}

// Turns the player's level into the support level that CheckSupportRequests compares. Until the
// constants are loaded, the former value stays.
void FactionSystem::OnLevelChanged(int, int after) {
    if (const auto* constants = Yaml::Constants::Instance())
        _mySupportRequestLevel = constants->FactionSupport.GetSupportLevel(after);
}

void FactionSystem::OnRewarded(const Messages::Rewarded& record) {
    // Rewards of every kind come through here; those without this effect are passed over.
    if (record.Effect.As<Messages::MissionCompletedEffect>()) MissionCompleted.Raise();
}

// Returns true when a new list was asked for, so the caller has to wait for FactionsUpdated, and
// false when the present one still holds. That takes both an equal support level and an end still
// ahead: with an end at 900, it holds at 800 and is fetched again at 900.
bool FactionSystem::CheckSupportRequests() {
    if (_mySupportRequestLevel == _lastSupportRequestsLevel && _supportRequestsEndAt > Now()) return false;
    // Turned back on by OnSupportRequests, so it stays false while the answer is under way or if
    // none comes.
    _getSupportRequestsSucceeded = false;
    Connections::Frontend().Send(Messages::GetSupportRequests{.RequestedUntilsOnly = false});
    return true;
}

void FactionSystem::RequestFactions() {
    Connections::Frontend().Send(Messages::GetFactions{});
}

// Builds one line from the parts that the reward has, in a fixed order: friendship, currency,
// experience, items. Each part ends in two spaces to set it off from the next, and the last pair
// is trimmed at the end. No reward gives an empty string.
std::string FactionSystem::MissionRewardToString(const std::optional<Messages::RewardInfo>& reward) {
    if (!reward) return {};
    std::string text;
    if (reward->FriendshipPoint)
        for (const auto& [faction, points] : *reward->FriendshipPoint)
            if (points >= 1) text += L10N::T::Format("[icon=faction_amity] {0}  ", points);
    if (reward->Currency)
        for (const auto& [currency, amount] : *reward->Currency)
            if (amount >= 1) text += Concat(CurrencyText::CurrencyFormat(amount, currency), "  ");
    if (reward->Exp) text += L10N::T::Format("[icon=icon_exp] {0}  ", *reward->Exp);
    if (reward->Items)
        for (const auto& item : *reward->Items) {
            const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.PrototypeId, item.Level);
            // An item that the tables do not know is shown by its id, so the reward does not
            // vanish from the text.
            const std::string name = prototype ? std::string(prototype->Name) : item.PrototypeId;
            text += _("{0} x {1}  ", name, item.Count);
        }
    return std::string(Trimmed(text));
}

// The result tells whether a mission list came back, not whether it holds a mission; for that,
// look at each faction's Mission and RecommendFailReason.
void FactionSystem::RecommendMissions(const std::string& entityId, Point2 tile, Callback<void(bool)> onResult) {
    Connections::Frontend()
        .Send(Messages::RecommendMissions{.EntityId = entityId, .Tile = tile})
        .On<Messages::MissionInfos>(this,
                                    [this, onResult](const Messages::MissionInfos& record) {
                                        // Applied before the callback, so the caller can read the
                                        // new missions from the factions at once.
                                        OnMissionInfos(record, true);
                                        if (onResult) onResult(true);
                                    })
        .Rest(this, [onResult] {
            if (onResult) onResult(false);
        });
}

// False can mean that the mission is not cleared or that the question got no proper answer; the
// caller cannot tell the two apart.
void FactionSystem::CheckSequenceMissionCleared(const std::string& missionId, Callback<void(bool)> onResult) {
    Connections::Frontend()
        .Send(Messages::CheckSequenceMissionCleared{.MissionId = missionId})
        .On<Messages::SequenceMissionCleared>(this,
                                              [onResult](const Messages::SequenceMissionCleared& record) {
                                                  if (onResult) onResult(record.Cleared);
                                              })
        .Rest(this, [onResult] {
            if (onResult) onResult(false);
        });
}

void FactionSystem::ShuffleMission(const std::string& entityId, Point2 tile, FactionType type) {
    Connections::Frontend()
        .Send(Messages::ShuffleMission{.EntityId = entityId, .Tile = tile, .FactionType = type})
        .On<Messages::MissionInfos>(this, [this, type](const Messages::MissionInfos& record) {
            // Counts as a recommendation, so all factions get a new LastRecommendedAt, not just
            // the one whose mission was swapped.
            OnMissionInfos(record, true);
            const Faction* faction = GetFaction(type);
            const Yaml::Faction* row = Yaml::Factions::Get(type);
            // The message needs the faction's name from its row and is left out for a faction not
            // open to the player; the new missions are applied either way.
            if (faction && faction->Level > 0 && row)
                UIManager::SystemMsg(_("'{0}'{0:-으로}부터 다른 임무를 받았습니다.", std::string(row->Name)),
                                     ShuffledMessageSeconds);
        });
}

void FactionSystem::RechargeMissionShuffleCount(const std::string& entityId, Point2 tile) {
    Connections::Frontend()
        .Send(Messages::RechargeMissionShuffleCount{.EntityId = entityId, .Tile = tile})
        .On<Messages::MissionInfos>(this, [this](const Messages::MissionInfos& record) {
            // The reply brings the new swap count within the mission list, so the usual handler
            // has to run before the player is told.
            OnMissionInfos(record, true);
            UIManager::Alarm()->ShowNotify(_("다른 임무 받기 횟수가 충전되었습니다."), "act_talkie", false,
                                           RechargedNoticeSeconds);
        });
}

void FactionSystem::SendFactionSupportRequest(const std::string& requestId) {
    Connections::Frontend()
        .Send(Messages::SendFactionSupportRequest{.RequestId = requestId})
        .On<Messages::AcceptedSupportRewards>(this, [this](const Messages::AcceptedSupportRewards& record) {
            // The remaining count and the next time are stored first, so listeners to
            // SupportRewardsAccepted read the state after the delivery.
            OnSupportRequestUpdated(record.UpdatedInfo);
            SupportRewardsAccepted.Raise(record);
        });
}

void FactionSystem::AcceptMission(const std::string& entityId, Point2 tile, const std::string& missionId) {
    // The mission comes as the missions' notice: a refusal or a time-out still tells the player, who can ask again.
    Connections::Frontend()
        .Send(Messages::AcceptMission{.EntityId = entityId, .Tile = tile, .MissionId = missionId})
        .Awaited(Instance().Get());
}

// The OK carries no missions, so the list is asked for again, and OnMissionInfos drops the
// cancelled mission when it arrives. After a refusal nothing is asked and the mission stays.
void FactionSystem::CancelMission(const std::string& missionId) {
    Connections::Frontend()
        .Send(Messages::CancelMission{.MissionId = missionId})
        .On<Messages::OK>(Instance().Get(), [] { Connections::Frontend().Send(Messages::GetMissions{}); });
}

// The second request waits for the OK to the first, so a refused cancellation does not lead to a
// new recommendation. The id and tile are captured by value, because the caller's arguments may be
// gone when the reply comes.
void FactionSystem::CancelAndRecommendMission(const std::string& missionId, const std::string& entityId, Point2 tile) {
    Connections::Frontend()
        .Send(Messages::CancelMission{.MissionId = missionId})
        .On<Messages::OK>(Instance().Get(), [entityId, tile] {
            Connections::Frontend()
                .Send(Messages::RecommendMissions{.EntityId = entityId, .Tile = tile})
                .Awaited(Instance().Get());
        });
}

void FactionSystem::RequestSkipTutorialMission(const std::string& missionId) {
    Connections::Frontend().Send(Messages::SkipTutorialMission{.MissionId = missionId}).Awaited(Instance().Get());
}

namespace {

// Shared by the two price questions below, whose requests differ while the answer is the same
// Costs. A reply of another kind does not call onResult, so a screen must not block until it is
// called.
template <class Request>
void AskCosts(const Request& request, Callback<void(const Messages::Costs&)> onResult) {
    // A free function has no object of its own, so the system's instance is the receiver. The word
    // template is required because the type of Send's result depends on Request.
    Connections::Frontend().Send(request).template On<Messages::Costs>(FactionSystem::Instance().Get(),
                                                                       [onResult](const Messages::Costs& costs) {
                                                                           if (onResult) onResult(costs);
                                                                       });
}

} // namespace

void FactionSystem::GetRecommendMissionImmediatelyCost(FactionType type,
                                                       Callback<void(const Messages::Costs&)> onResult) {
    AskCosts(Messages::GetRecommendMissionCost{.FactionType = type}, std::move(onResult));
}

void FactionSystem::GetRechargeShuffleCost(FactionType type, Callback<void(const Messages::Costs&)> onResult) {
    AskCosts(Messages::GetRechargeShuffleCost{.FactionType = type}, std::move(onResult));
}

void FactionSystem::RecommendMissionImmediately(const std::string& entityId, Point2 tile, FactionType type) {
    // The mission comes as the missions' notice: a refusal or a time-out still tells the player.
    Connections::Frontend()
        .Send(Messages::RecommendMissionImmediately{.EntityId = entityId, .Tile = tile, .FactionType = type})
        .Awaited(Instance().Get());
}

// At most one of the two callbacks runs: onResult with the condition, or failed when the reply is
// not a success. A successful reply of another kind calls neither.
void FactionSystem::GetFactionDeliveryConditions(const std::string& entityId, Point2 tile, FactionType faction,
                                                 Callback<void(const Messages::FactionDeliveryCondition&)> onResult,
                                                 Callback<> failed) {
    Connections::Frontend()
        .Send(Messages::GetFactionDeliveryCondition{.Target = {entityId, tile}, .FactionType = faction})
        .On<Messages::FactionDeliveryCondition>(Instance().Get(),
                                                [onResult](const Messages::FactionDeliveryCondition& condition) {
                                                    if (onResult) onResult(condition);
                                                })
        .Rest(Instance().Get(), [failed](const Network::Packet& reply) {
            if (failed && !Network::Packet::IsSuccess(reply)) failed();
        });
}

// No reply handler is attached and nothing is returned, so the caller does not learn the outcome
// from this call.
void FactionSystem::DeliveryItems(const std::string& entityId, Point2 tile, FactionType faction,
                                  const std::vector<std::string>& itemIds) {
    Connections::Frontend().Send(
        Messages::DeliverItems{.EntityId = entityId, .Tile = tile, .FactionType = faction, .ItemIds = itemIds}, true);
}

} // namespace Tarvish
