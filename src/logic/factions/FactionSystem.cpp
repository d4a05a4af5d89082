#include "logic/factions/FactionSystem.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Prototypes.h"
#include "data/social/Factions.h"
#include "logic/explore/Region.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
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

using namespace Messages;
using Logic::Faction::ServerNow;
using Shared::Faction::FactionType;

namespace {

constexpr float ShuffledMessageSeconds = 4;
constexpr float RechargedNoticeSeconds = 1.8f;

Network::Connection& Server() {
    return Connections::Frontend();
}

} // namespace

void FactionSystem::OnAwake() {
    for (const FactionType type : EnumValues<FactionType>())
        if (type != FactionType::Invalid) _factions.emplace(type, std::make_unique<Faction>(type));
    auto& server = Server();
    server.On<MissionInfos>(this, [this](const MissionInfos& record) { OnMissionInfos(record, false); });
    server.On<Messages::Factions>(this, [this](const Messages::Factions& record) { OnFactions(record); });
    server.On<SupportRequests>(this, [this](const SupportRequests& record) { OnSupportRequests(record); });
    GameManager::Instance()->PreReconnect.Add(this, [this] { _missionToDoUpdater.Clear(); });
    GameManager::Instance()->AddOnReady(this, &FactionSystem::OnReady);
    auto statistics = StatisticsSystem::Instance();
    statistics->LevelChanged.Add(this, [this](int, int level) {
        if (const auto* constants = Yaml::Constants::Instance())
            _mySupportRequestLevel = constants->FactionSupport.GetSupportLevel(level);
    });
    statistics->Rewarded.Add(this, [this](const Messages::Rewarded& rewarded) {
        if (rewarded.Effect.As<MissionCompletedEffect>()) MissionCompleted.Raise();
    });
}

void FactionSystem::OnReady() {
    for (auto& [type, faction] : _factions) faction->Reset();
    Server().Send(Messages::GetFactions{});
    Server().Send(Messages::GetMissions{});
    Server().Send(Messages::GetSupportRequests{.RequestedUntilsOnly = true});
}

void FactionSystem::OnUpdate() {
    const double now = ServerNow();
    const bool available = _supportRequestAvailableAt < now;
    if (available != _supportRequestAvailable) {
        _supportRequestAvailable = available;
        RecomputeSupportRequestAvailableAt();
        SupportRequestAvailableChanged.Raise();
    }
    if (now > _missionAvailableAt) UpdateMissionState();
}

FactionSystem::Faction* FactionSystem::GetFaction(FactionType type) {
    const auto found = _factions.find(type);
    return found == _factions.end() ? nullptr : found->second.get();
}

bool FactionSystem::IsFactionEnabled(FactionType type) {
    const Faction* faction = GetFaction(type);
    return faction && faction->Level > 0;
}

std::vector<FactionSystem::Faction*> FactionSystem::GetFactions() {
    std::vector<Faction*> factions;
    for (auto& [type, faction] : _factions) factions.push_back(faction.get());
    return factions;
}

const std::vector<FactionType>& FactionSystem::MissionFactionTypes() {
    // Worked out once an island: a session stays on one.
    const auto& region = GameManager::Region;
    if (!_missionFactionTypes || _missionFactionRegion != region.get()) {
        _missionFactionTypes.emplace();
        _missionFactionRegion = region.get();
        const Yaml::RegionTemplate* row = region ? region->Template() : nullptr;
        if (row) *_missionFactionTypes = row->Factions;
    }
    return *_missionFactionTypes;
}

bool FactionSystem::IsAnySupportRequestAvailable() {
    const double now = ServerNow();
    return std::ranges::any_of(_factions,
                               [now](const auto& entry) { return entry.second->IsSupportRequestAvailable(now); });
}

std::shared_ptr<Logic::Faction::MissionToDoCollection> FactionSystem::FindFactionToDoCollection(FactionType faction) {
    using Logic::PlayGuide::ToDoListSystem;
    if (!ToDoListSystem::HasInstance()) return nullptr;
    const auto collection =
        ToDoListSystem::Instance()->FindCollection(Logic::Faction::MissionToDoUpdater::GenerateKey(faction));
    return std::dynamic_pointer_cast<Logic::Faction::MissionToDoCollection>(collection);
}

std::string FactionSystem::MissionRewardToString(const std::optional<RewardInfo>& reward) {
    if (!reward) return {};
    std::string text;
    if (reward->FriendshipPoint)
        for (const auto& [type, points] : *reward->FriendshipPoint)
            if (points >= 1) text += L10N::T::Format("[icon=faction_amity] {0}  ", points);
    if (reward->Currency)
        for (const auto& [currency, amount] : *reward->Currency)
            if (amount >= 1) text += CurrencyText::CurrencyFormat(amount, currency) + "  ";
    if (reward->Exp) text += L10N::T::Format("[icon=icon_exp] {0}  ", *reward->Exp);
    if (reward->Items)
        for (const auto& item : *reward->Items) {
            const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.PrototypeId, item.Level);
            const std::string name = prototype ? prototype->Name.ToString() : item.PrototypeId;
            text += L10N::T::_("{0} x {1}  ", name, item.Count);
        }
    return std::string(Strings::Trim(text));
}

void FactionSystem::RequestFactions() {
    Server().Send(Messages::GetFactions{});
}

bool FactionSystem::CheckSupportRequests() {
    if (_mySupportRequestLevel == _lastSupportRequestsLevel && SupportRequestsEndAt > ServerNow()) return false;
    GetSupportRequestsSucceeded = false;
    Server().Send(Messages::GetSupportRequests{.RequestedUntilsOnly = false});
    return true;
}

void FactionSystem::AcceptMission(const std::string& entityId, Point2 tile, const std::string& id) {
    Server().Send(Messages::AcceptMission{.EntityId = entityId, .Tile = tile, .MissionId = id});
}

void FactionSystem::CancelMission(const std::string& id) {
    Server().Send(Messages::CancelMission{.MissionId = id}).On<OK>(Forever(), [] { Server().Send(Messages::GetMissions{}); });
}

void FactionSystem::CancelAndRecommendMission(const std::string& id, const std::string& entityId, Point2 tile) {
    Server()
        .Send(Messages::CancelMission{.MissionId = id})
        .On<OK>(Forever(), [entityId, tile] {
            Server().Send(Messages::RecommendMissions{.EntityId = entityId, .Tile = tile});
        });
}

void FactionSystem::RequestSkipTutorialMission(const std::string& missionId) {
    Server().Send(SkipTutorialMission{.MissionId = missionId});
}

void FactionSystem::GetRecommendMissionImmediatelyCost(FactionType type,
                                                       Callback<void(const Messages::Costs&)> onResult) {
    Server().Send(GetRecommendMissionCost{.FactionType = type}).On<Costs>(Forever(), [onResult](const Costs& costs) {
        if (onResult) onResult(costs);
    });
}

void FactionSystem::RecommendMissionImmediately(const std::string& entityId, Point2 tile, FactionType type) {
    Server().Send(Messages::RecommendMissionImmediately{.EntityId = entityId, .Tile = tile, .FactionType = type});
}

void FactionSystem::GetFactionDeliveryConditions(const std::string& entityId, Point2 tile, FactionType faction,
                                                 Callback<void(const FactionDeliveryCondition&)> onResult) {
    Server()
        .Send(GetFactionDeliveryCondition{.Target = {entityId, tile}, .FactionType = faction})
        .On<FactionDeliveryCondition>(Instance().Get(), [onResult](const FactionDeliveryCondition& condition) {
            if (onResult) onResult(condition);
        });
}

void FactionSystem::DeliveryItems(const std::string& entityId, Point2 tile, FactionType faction,
                                  const std::vector<std::string>& itemIds) {
    Server().Send(DeliverItems{.EntityId = entityId, .Tile = tile, .FactionType = faction, .ItemIds = itemIds}, true);
}

void FactionSystem::GetRechargeShuffleCost(FactionType type, Callback<void(const Messages::Costs&)> onResult) {
    Server()
        .Send(Messages::GetRechargeShuffleCost{.FactionType = type})
        .On<Costs>(Forever(), [onResult](const Costs& costs) {
            if (onResult) onResult(costs);
        });
}

void FactionSystem::ShuffleMission(const std::string& entityId, Point2 tile, FactionType type) {
    Server()
        .Send(Messages::ShuffleMission{.EntityId = entityId, .Tile = tile, .FactionType = type})
        .On<MissionInfos>(this, [this, type](const MissionInfos& record) {
            OnMissionInfos(record, true);
            const Faction* faction = GetFaction(type);
            const Yaml::Faction* row = Yaml::Factions::Get(type);
            if (!faction || faction->Level <= 0 || !row) return;
            UIManager::SystemMsg(L10N::T::_("'{0}'{0:-으로}부터 다른 임무를 받았습니다.", row->Name.ToString()),
                                 ShuffledMessageSeconds);
        });
}

void FactionSystem::RechargeMissionShuffleCount(const std::string& entityId, Point2 tile) {
    Server()
        .Send(Messages::RechargeMissionShuffleCount{.EntityId = entityId, .Tile = tile})
        .On<MissionInfos>(this, [this](const MissionInfos& record) {
            OnMissionInfos(record, true);
            if (auto* alarm = UIManager::Alarm())
                alarm->ShowNotify(L10N::T::_("다른 임무 받기 횟수가 충전되었습니다."), "act_talkie", false,
                                  RechargedNoticeSeconds);
        });
}

void FactionSystem::RecommendMissions(const std::string& entityId, Point2 tile, Callback<void(bool)> onResult) {
    Server()
        .Send(Messages::RecommendMissions{.EntityId = entityId, .Tile = tile})
        .On<MissionInfos>(this,
                          [this, onResult](const MissionInfos& record) {
                              OnMissionInfos(record, true);
                              if (onResult) onResult(true);
                          })
        .Rest(this, [onResult] {
            if (onResult) onResult(false);
        });
}

void FactionSystem::CheckSequenceMissionCleared(const std::string& missionId, Callback<void(bool)> onResult) {
    Server()
        .Send(Messages::CheckSequenceMissionCleared{.MissionId = missionId})
        .On<SequenceMissionCleared>(this,
                                    [onResult](const SequenceMissionCleared& record) {
                                        if (onResult) onResult(record.Cleared);
                                    })
        .Rest(this, [onResult] {
            if (onResult) onResult(false);
        });
}

void FactionSystem::SendFactionSupportRequest(const std::string& requestId) {
    Server()
        .Send(Messages::SendFactionSupportRequest{.RequestId = requestId})
        .On<AcceptedSupportRewards>(this, [this](const AcceptedSupportRewards& record) {
            OnSupportRequestUpdated(record.UpdatedInfo);
            SupportRewardsAccepted.Raise(record);
        });
}

void FactionSystem::OnFactions(const Messages::Factions& record) {
    DailyMissionAvailableAt = record.DailyMissionAvailableAt;
    for (const auto& entry : record._Factions)
        if (Faction* faction = GetFaction(entry.Type)) faction->SetFactionData(entry);
    for (const auto& entry : record._Factions) {
        Faction* faction = GetFaction(entry.Type);
        if (!faction) continue;
        if (entry.PointBefore && entry.Point - *entry.PointBefore > 0)
            FactionPointChanged.Raise(*faction, entry.Point - *entry.PointBefore);
        if (IsFactionInitialized) continue;
        // Talks unlocked before this login raise no new-talk notice.
        if (const auto* talks = Yaml::TalksYaml::Get(entry.Type))
            for (const auto& talk : *talks) {
                if (talk.FriendshipPoint > faction->Point) break;
                talk.IsRead = true;
            }
    }
    IsFactionInitialized = true;
    UpdateMissionState();
    FactionsUpdated.Raise();
}

void FactionSystem::OnMissionInfos(const MissionInfos& record, bool fromRecommend) {
    IsMissionInitialized = true;
    ShuffleCondition.Set(record.ShuffleCount, record.ShuffleAt.value_or(0));
    const double now = ServerNow();
    for (auto& [type, faction] : _factions) {
        faction->Mission.reset();
        if (fromRecommend) faction->LastRecommendedAt = now;
        if (const auto at = record.MissionActivatesAt.find(type); at != record.MissionActivatesAt.end())
            faction->MissionAvailableAt = at->second;
        if (record.RecommendFailReasons)
            if (const auto reason = record.RecommendFailReasons->find(type);
                reason != record.RecommendFailReasons->end())
                faction->RecommendFailReason = reason->second;
    }
    for (const Mission& mission : record.Missions)
        if (Faction* faction = GetFaction(mission.Faction)) faction->Mission = mission;
    _missionToDoUpdater.Update(record.Missions);
    UpdateMissionState();
    FactionsUpdated.Raise();
}

void FactionSystem::OnSupportRequests(const SupportRequests& record) {
    GetSupportRequestsSucceeded = true;
    _lastSupportRequestsLevel = record.Level;
    SupportRequestsEndAt = record.EndAt;
    for (auto& [type, faction] : _factions) {
        faction->ClearSupportRequests();
        if (std::ranges::find(record.FactionTypes, type) == record.FactionTypes.end()) {
            faction->SupportRequestAvailableAt = -1;
            continue;
        }
        const auto until = record.Untils.find(type);
        faction->SupportRequestAvailableAt = until == record.Untils.end() ? 0 : until->second;
    }
    for (const auto& request : record.Requests)
        if (Faction* faction = GetFaction(request.FactionType)) faction->AddSupportRequests(request);
    RecomputeSupportRequestAvailableAt();
    FactionsUpdated.Raise();
}

void FactionSystem::OnSupportRequestUpdated(const SupportRequestUpdated& record) {
    Faction* faction = GetFaction(record.FactionType);
    if (!faction) return;
    faction->UpdateSupportRequest(record.RequestId, record.RemainCount);
    faction->SupportRequestAvailableAt = record.AvailableAt;
    RecomputeSupportRequestAvailableAt();
    FactionsUpdated.Raise();
}

void FactionSystem::RecomputeSupportRequestAvailableAt() {
    _supportRequestAvailableAt = std::numeric_limits<double>::max();
    for (const auto& [type, faction] : _factions)
        if (faction->SupportRequestAvailableAt >= 0)
            _supportRequestAvailableAt = std::min(_supportRequestAvailableAt, faction->SupportRequestAvailableAt);
}

void FactionSystem::UpdateMissionState() {
    if (!IsFactionInitialized || !IsMissionInitialized) return;
    _missionAvailableAt = std::numeric_limits<double>::max();
    MissionState candidate = MissionState::Disabled;
    const double now = ServerNow();
    for (const FactionType type : MissionFactionTypes()) {
        const Faction* faction = GetFaction(type);
        if (!faction) continue;
        if (!faction->Mission) {
            if (faction->IsMissionAvailable(now) && faction->LastRecommendedAt < faction->MissionAvailableAt)
                return OnUpdateMissionState(MissionState::Ready);
            candidate = MissionState::Idle;
            _missionAvailableAt = std::min(_missionAvailableAt, faction->MissionAvailableAt);
        } else if (!faction->Mission->StartedAt) {
            return OnUpdateMissionState(MissionState::Ready);
        }
    }
    OnUpdateMissionState(candidate);
}

void FactionSystem::OnUpdateMissionState(MissionState state) {
    if (state == _missionState) return;
    _missionState = state;
    MissionStateUpdated.Raise(state);
}

} // namespace Tarvish
