// The client's view of the factions: their friendship, levels, missions and support requests as the server reports
// them, whether a mission waits to be picked up somewhere, and every request that the faction and mission screens send.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Faction.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "logic/factions/Faction.h"
#include "logic/missions/MissionToDo.h"
#include "logic/notification/ToggleNotification.h"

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
struct Rewarded;
struct RewardInfo;
struct SupportRequests;
struct SupportRequestUpdated;
} // namespace Tarvish::Messages

namespace Tarvish {

class FactionSystem : public GameSystem<FactionSystem> {
    COMPONENT(FactionSystem, GameSystem)

public:
    using Faction = Logic::Faction::Faction;
    using FactionType = Shared::Faction::FactionType;

    NESTED_ENUM(MissionState, Disabled = 0, Idle = 1, Ready = 2);

    Event<MissionState> MissionStateUpdated;
    /// A `Factions` record reported a rise of so many friendship points.
    Event<const Faction&, int> FactionPointChanged;
    /// After every faction, mission and support-request record, and after a support request was updated.
    Event<> FactionsUpdated;
    Event<> MissionCompleted;
    Event<> SupportRequestAvailableChanged;
    Event<const Messages::AcceptedSupportRewards&> SupportRewardsAccepted;
    /// The menu's badge: on while an open faction has a support request to take or an unread talk.
    Notification::Toggle Badge{NotificationType::Normal};

    Faction* GetFaction(FactionType type);
    bool IsFactionEnabled(FactionType type);
    /// In the order of the faction types.
    std::vector<Faction*> GetFactions();
    /// The factions whose missions count on this island, from its template; remembered for the system's life.
    const std::vector<FactionType>& MissionFactionTypes();
    bool IsAnySupportRequestAvailable();
    /// The to-do card of the faction's started mission; null for none.
    static std::shared_ptr<Logic::Faction::MissionToDoCollection> FindFactionToDoCollection(FactionType faction);
    MissionState CurrentMissionState() const { return _missionState; }

    bool GetSupportRequestsSucceeded() const { return _getSupportRequestsSucceeded; }
    double SupportRequestsEndAt() const { return _supportRequestsEndAt; }
    const Logic::Faction::ShuffleCondition& ShuffleCondition() const { return _shuffleCondition; }
    bool IsMissionInitialized() const { return _isMissionInitialized; }
    bool IsFactionInitialized() const { return _isFactionInitialized; }
    double DailyMissionAvailableAt() const { return _dailyMissionAvailableAt; }

    /// The one-line summary of a mission's reward: friendship, money, experience, then items.
    static std::string MissionRewardToString(const std::optional<Messages::RewardInfo>& reward);

    void RequestFactions();
    /// Asks for the whole support-request list unless the one on hand is still good; true when it asked.
    bool CheckSupportRequests();
    void RecommendMissions(const std::string& entityId, Point2 tile, Callback<void(bool)> onResult);
    void CheckSequenceMissionCleared(const std::string& missionId, Callback<void(bool)> onResult);
    void ShuffleMission(const std::string& entityId, Point2 tile, FactionType type);
    void RechargeMissionShuffleCount(const std::string& entityId, Point2 tile);
    void SendFactionSupportRequest(const std::string& requestId);

    static void AcceptMission(const std::string& entityId, Point2 tile, const std::string& missionId);
    static void CancelMission(const std::string& missionId);
    static void CancelAndRecommendMission(const std::string& missionId, const std::string& entityId, Point2 tile);
    static void RequestSkipTutorialMission(const std::string& missionId);
    static void GetRecommendMissionImmediatelyCost(FactionType type, Callback<void(const Messages::Costs&)> onResult);
    static void RecommendMissionImmediately(const std::string& entityId, Point2 tile, FactionType type);
    static void GetRechargeShuffleCost(FactionType type, Callback<void(const Messages::Costs&)> onResult);
    /// `failed` hears a refusal or a time-out.
    static void GetFactionDeliveryConditions(const std::string& entityId, Point2 tile, FactionType faction,
                                             Callback<void(const Messages::FactionDeliveryCondition&)> onResult,
                                             Callback<> failed = {});
    /// Nothing answers it.
    static void DeliveryItems(const std::string& entityId, Point2 tile, FactionType faction,
                              const std::vector<std::string>& itemIds);

    // The record handlers, public for the tests that feed them.
    void OnFactions(const Messages::Factions& record);
    void OnMissionInfos(const Messages::MissionInfos& record, bool fromRecommend);
    void OnSupportRequests(const Messages::SupportRequests& record);
    void OnSupportRequestUpdated(const Messages::SupportRequestUpdated& record);
    void OnLevelChanged(int before, int after);
    /// The badge counted again, as when a talk has been read.
    void UpdateBadge();

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void OnReady();
    void OnRewarded(const Messages::Rewarded& record);
    void UpdateMissionState();
    void OnUpdateMissionState(MissionState state);
    void RecomputeSupportRequestAvailableAt();
    static double Now();

    static constexpr double Never = std::numeric_limits<double>::max();

    std::map<FactionType, Faction> _factions;
    std::optional<std::vector<FactionType>> _missionFactionTypes;
    /// The island that the list above was worked out for.
    const void* _missionFactionRegion = nullptr;
    Logic::Faction::MissionToDoUpdater _missionToDoUpdater;
    double _supportRequestAvailableAt = Never;
    bool _supportRequestAvailable = false;
    double _missionAvailableAt = 0;
    MissionState _missionState = MissionState::Disabled;
    int _mySupportRequestLevel = 0;
    int _lastSupportRequestsLevel = 0;
    bool _getSupportRequestsSucceeded = false;
    double _supportRequestsEndAt = 0;
    Logic::Faction::ShuffleCondition _shuffleCondition;
    bool _isMissionInitialized = false;
    bool _isFactionInitialized = false;
    double _dailyMissionAvailableAt = 0;
};

} // namespace Tarvish
