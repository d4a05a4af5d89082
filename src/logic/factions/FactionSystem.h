// The client's view of the factions: friendship, levels, missions and support requests as the game server reports
// them, whether a mission waits to be picked up somewhere, and the requests that the faction, mission and delivery
// screens send. It keeps the started missions on the to-do list.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Faction.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "logic/factions/Faction.h"
#include "logic/missions/MissionToDo.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct AcceptedSupportRewards;
struct Costs;
struct FactionDeliveryCondition;
struct Factions;
struct MissionInfos;
struct RewardInfo;
struct SupportRequestUpdated;
struct SupportRequests;
} // namespace Tarvish::Messages

namespace Tarvish {

class FactionSystem : public GameSystem<FactionSystem> {
    COMPONENT(FactionSystem, GameSystem)

public:
    using Faction = Logic::Faction::Faction;
    using FactionType = Shared::Faction::FactionType;

    /// Whether a mission can be picked up somewhere: what the world's mission markers show.
    NESTED_ENUM(MissionState, Disabled, Idle, Ready);

    Event<MissionState> MissionStateUpdated;
    Event<const Faction&, int> FactionPointChanged;
    Event<> FactionsUpdated;
    Event<> MissionCompleted;
    Event<> SupportRequestAvailableChanged;
    Event<const Messages::AcceptedSupportRewards&> SupportRewardsAccepted;

    bool GetSupportRequestsSucceeded = false;
    double SupportRequestsEndAt = 0;
    Logic::Faction::ShuffleCondition ShuffleCondition;
    bool IsMissionInitialized = false;
    bool IsFactionInitialized = false;
    double DailyMissionAvailableAt = 0;

    Faction* GetFaction(FactionType type);
    bool IsFactionEnabled(FactionType type);
    std::vector<Faction*> GetFactions();
    /// The factions whose missions count on this island, in the table's order.
    const std::vector<FactionType>& MissionFactionTypes();
    bool IsAnySupportRequestAvailable();
    MissionState CurrentMissionState() const { return _missionState; }
    static std::shared_ptr<Logic::Faction::MissionToDoCollection> FindFactionToDoCollection(FactionType faction);
    static std::string MissionRewardToString(const std::optional<Messages::RewardInfo>& reward);

    void RequestFactions();
    bool CheckSupportRequests();
    static void AcceptMission(const std::string& entityId, Point2 tile, const std::string& id);
    static void CancelMission(const std::string& id);
    static void CancelAndRecommendMission(const std::string& id, const std::string& entityId, Point2 tile);
    static void RequestSkipTutorialMission(const std::string& missionId);
    static void GetRecommendMissionImmediatelyCost(FactionType type, Callback<void(const Messages::Costs&)> onResult);
    static void RecommendMissionImmediately(const std::string& entityId, Point2 tile, FactionType type);
    static void GetFactionDeliveryConditions(const std::string& entityId, Point2 tile, FactionType faction,
                                             Callback<void(const Messages::FactionDeliveryCondition&)> onResult);
    /// Nothing answers it.
    static void DeliveryItems(const std::string& entityId, Point2 tile, FactionType faction,
                              const std::vector<std::string>& itemIds);
    static void GetRechargeShuffleCost(FactionType type, Callback<void(const Messages::Costs&)> onResult);
    void ShuffleMission(const std::string& entityId, Point2 tile, FactionType type);
    void RechargeMissionShuffleCount(const std::string& entityId, Point2 tile);
    void RecommendMissions(const std::string& entityId, Point2 tile, Callback<void(bool)> onResult);
    void CheckSequenceMissionCleared(const std::string& missionId, Callback<void(bool)> onResult);
    void SendFactionSupportRequest(const std::string& requestId);

    void OnFactions(const Messages::Factions& record);
    void OnMissionInfos(const Messages::MissionInfos& record, bool fromRecommend);
    void OnSupportRequests(const Messages::SupportRequests& record);
    void OnSupportRequestUpdated(const Messages::SupportRequestUpdated& record);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnReady();
    void UpdateMissionState();
    void OnUpdateMissionState(MissionState state);
    void RecomputeSupportRequestAvailableAt();

    std::map<FactionType, std::unique_ptr<Faction>> _factions;
    Logic::Faction::MissionToDoUpdater _missionToDoUpdater;
    std::optional<std::vector<FactionType>> _missionFactionTypes;
    const void* _missionFactionRegion = nullptr;
    double _supportRequestAvailableAt = std::numeric_limits<double>::max();
    bool _supportRequestAvailable = false;
    double _missionAvailableAt = 0;
    MissionState _missionState = MissionState::Disabled;
    int _mySupportRequestLevel = 0;
    int _lastSupportRequestsLevel = 0;
};

} // namespace Tarvish
