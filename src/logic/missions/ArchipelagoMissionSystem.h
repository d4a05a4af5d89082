// The pioneering mission of the archipelago island the player is on: one to-do card with its tasks and points
// against the goal, and the button to report it, to sail on to the next island, or to take a new mission here when
// the one in progress belongs to another island.
#pragma once

#include "app/GameSystem.h"
#include "core/values/Observable.h"
#include "data/islands/Archipelagos.h"
#include "engine/base/Event.h"
#include "logic/explore/Region.h"
#include "logic/playguide/ToDoCollection.h"
#include "net/messages/shop/Rewards.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

namespace Messages {
struct CurrentArchipelagoTodos;
struct NotifyArchipelagoTodoProceed;
} // namespace Messages

namespace Logic::Archipelago {

/// One task of the mission, worth its points.
class ArchipelagoToDo : public PlayGuide::ToDoBase {
public:
    int Point = 0;
};

class ArchipelagoToDoCollection : public PlayGuide::ToDoCollection {
public:
    enum class State { Doing, Reportable, Done, CanDo };

    ArchipelagoToDoCollection();

    /// The points earned on this island; every mission record drops its listeners.
    Observable<int> CurrentPoint{0};
    int ClearPoint = 0;
    Region ActiveRegion;
    Yaml::Dialogue Intro;
    Yaml::Dialogue Outro;
    std::string Description;
    std::optional<Messages::RewardInfo> Reward;
    State CurrentState = State::Doing;
    /// False on an epic island, whose card has no detail.
    bool ShowUI = true;

    bool HasEnoughPoint() const { return CurrentPoint.Value() >= ClearPoint; }
    using ToDoCollection::Update;
    void Update(const Messages::NotifyArchipelagoTodoProceed& record);
    std::string GetSubIcon() const override { return "mission_unstable_factor"; }
    std::optional<Detail> GetDetail() const override;

    static void ReportArchipelagoMission();
    static void WarpToNextArchipelagoRegion();
    static void RequestNewArchipelagoMission();

private:
    void ShowMissionInfo() const;
};

} // namespace Logic::Archipelago

class ArchipelagoMissionSystem : public GameSystem<ArchipelagoMissionSystem> {
    COMPONENT(ArchipelagoMissionSystem, GameSystem)

public:
    using Collection = Logic::Archipelago::ArchipelagoToDoCollection;

    static constexpr std::string_view ToDoCollectionKey = "ArchipelagoToDo.Collection";
    static constexpr std::string_view SeasonKey = "Season.ArchipelagoMission";

    Event<const Yaml::ArchipelagoMission&> MissionStarted;
    Event<const std::shared_ptr<Collection>&> MissionEnded;

    /// The table's mission of this island of this archipelago; null outside one.
    static const Yaml::ArchipelagoMission* GetCurrentMission();
    /// The island after this one in the archipelago; empty on the last or outside one.
    static std::string GetNextRegion();
    void EndMission();
    static void RequestRegionClear();
    static void RequestReissueArchipelagoTodos();
    static void RequestWarpCost(Callback<void(std::int64_t)> onResult);
    const std::shared_ptr<Collection>& Card() const { return _collection; }

    void OnCurrentArchipelagoTodos(const Messages::CurrentArchipelagoTodos& record);
    void OnProceed(const Messages::NotifyArchipelagoTodoProceed& record);

private:
    void OnAwake() override;
    void ShowCard(const Region& region);

    std::shared_ptr<Collection> _collection = std::make_shared<Collection>();
};

} // namespace Tarvish
