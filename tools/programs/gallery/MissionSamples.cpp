// Faction missions: the mission screen at a radio station, with one faction's mission started and another's offered,
// and the details of a mission with a time limit.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/factions/FactionSystem.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/map/Archipelago.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/missions/FactionsMissionWidget.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/screens/missions/MissionInfoPopup.h"
#include "ui/screens/playguide/ToDoListGroup.h"

namespace Tarvish::Gallery {

namespace {

using Shared::Faction::FactionType;
using Shared::Faction::MissionTodoType;

// Each call reads the clock anew, so two times within one mission can lie a moment apart.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// The flag decides nothing but StartedAt; rewards, progress and time limit are the same for the
// offered and the started mission.
Messages::Mission Herbs(bool started) {
    Messages::RewardInfo reward;
    reward.FriendshipPoint = OrderedMap<FactionType, int>{{FactionType::ChlorophylForum, 30}};
    reward.Currency = OrderedMap<Shared::Economy::Currency, int64_t>{{Shared::Economy::Currency::TStone, 250}};
    reward.Exp = 40;
    // Three of five bonus rewards are left, for another hour. The bonus has its own friendship
    // points, 10 beside the 30 of the plain reward.
    Messages::MissionBonusReward bonus{.LeftCount = 3, .MaxCount = 5, .ValidUntil = Now() + 3600};
    bonus.Rewards.FriendshipPoint = OrderedMap<FactionType, int>{{FactionType::ChlorophylForum, 10}};
    // RegionId has to match the Id of the region that Factions sets, "1". The single step stands
    // at 1 of 3, so it is shown partly done.
    Messages::Mission mission{.Id = "forum-herbs",
                              .RegionId = "1",
                              .Faction = FactionType::ChlorophylForum,
                              .Subject = L10N::T::_("숲의 약초 모으기"),
                              .Description =
                                  L10N::T::_("숲 가장자리에서 약초를 모아 숲지기 모임의 무전소로 가져오세요."),
                              .Todos = {{.Id = "herbs",
                                         .Type = MissionTodoType::Collect,
                                         .Label = L10N::T::_("약초 모으기"),
                                         .Progress = 1,
                                         .GoalCount = 3,
                                         .Destination = Point2{12, 18}}},
                              .Reward = reward,
                              .BonusReward = bonus,
                              .TimeLimit = 1800};
    // Started 420 seconds ago with a limit of 1800, the mission has 1380 seconds left, 23 minutes.
    // When not started, StartedAt keeps its default.
    if (started) mission.StartedAt = Now() - 420;
    return mission;
}

// The plain counterpart to Herbs: no start, time limit, bonus or destination, so it serves as the
// mission on offer.
Messages::Mission Survey() {
    Messages::RewardInfo reward;
    reward.FriendshipPoint = OrderedMap<FactionType, int>{{FactionType::ChamberOfPioneer, 20}};
    reward.Exp = 60;
    return {.Id = "pioneer-survey",
            .RegionId = "1",
            .Faction = FactionType::ChamberOfPioneer,
            .Subject = L10N::T::_("해안 측량하기"),
            .Todos = {{.Id = "survey",
                       .Type = MissionTodoType::PoiFound,
                       .Label = L10N::T::_("해안 측량하기"),
                       .GoalCount = 1}},
            .Reward = reward};
}

/// An island whose factions give missions, and what the server tells of them.
void Factions(bool herbsStarted, double dailyMissionAvailableAt) {
    // The data is loaded before the region names its template and before the systems receive
    // factions and missions.
    Yaml::Util::Loader::Load();
    // The region is filled through this pointer before GameManager gets it, so nobody sees it
    // without its Id and template.
    auto region = std::make_shared<Region>(Shared::Region::Role::Rural);
    region->Id = "1";
    region->TemplateId = "ri10de_1";
    GameManager::Region = region;
    auto system = FactionSystem::Instance();
    // The factions go in before their missions, and both factions that Herbs and Survey name are
    // among them.
    system->OnFactions({._Factions = {{.Type = FactionType::ChlorophylForum, .Point = 140, .Level = 2},
                                      {.Type = FactionType::ChamberOfPioneer, .Point = 30, .Level = 1}},
                        .DailyMissionAvailableAt = dailyMissionAvailableAt});
    // The last shuffle time lies ten minutes in the past, with two shuffles counted.
    system->OnMissionInfos({.Missions = {Herbs(herbsStarted), Survey()}, .ShuffleCount = 2, .ShuffleAt = Now() - 600},
                           true);
}

/// Answers the radio station's recommendation as the server would, with the missions that the island already has.
class RecommendationAnswer final : public Network::IConnectionHook {
public:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        // Other messages are declined with false and left to the connection; only the
        // recommendation request is answered here.
        if (!msg.As<Messages::RecommendMissions>()) return false;
        // The reply carries the request's own sequence number, which ties it to that request.
        // Herbs is started here as it is in OpenMissions' call of Factions, so the answer does not
        // change the mission's state.
        connection.PushPacket(
            Messages::MissionInfos{.Missions = {Herbs(true), Survey()}, .ShuffleCount = 2, .ShuffleAt = Now() - 600},
            sequence);
        return true;
    }
};

void OpenMissions(Node& node, double dailyMissionAvailableAt) {
    Factions(true, dailyMissionAvailableAt);
    // The hook is registered by address and holds no state, so one static object can serve both
    // samples of this screen.
    static RecommendationAnswer answer;
    // Added before Open, so that a request sent while the screen opens already meets the hook.
    Connections::Frontend().AddHook(&answer);
    auto& missions = *node.Get<MissionGroup>();
    missions.Open("gallery-radio", {10, 10});
    // Each round processes the connection before stepping the frame, so a pushed answer can reach
    // the screen within these 0.2 seconds. The hook must stay until the loop is over.
    for (int frame = 0; frame < 4; ++frame) {
        Connections::Frontend().Process();
        Frame::Step(0.05);
    }
    Connections::Frontend().RemoveHook(&answer);
    // Chosen after the answer has had its rounds, so that fresh mission infos do not arrive on top
    // of the choice. This faction's mission is Survey, the one not started.
    missions.Content().SelectFaction(FactionType::ChamberOfPioneer);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

// Now() stands inside the lambda, so the 5400 seconds, an hour and a half, count from when the
// sample is filled and not from program start.
const bool screen =
    AddEntrySample("ui/screens/missions/MissionGroup", [](Node& node) { OpenMissions(node, Now() + 5400); });
/// The day's first mission is there to be had: the line's countdown gives way to the warp gem.
const bool rewardReady = AddEntrySample(
    "ui/screens/missions/MissionGroup", [](Node& node) { OpenMissions(node, Now() - 1); }, "reward-ready");

const bool popup = AddSample("Popup/MissionInfoPopup", [](Node& node) {
    Factions(false, Now() + 5400);
    // The popup gets its own started Herbs, with 23 minutes left, although Factions was told of an
    // unstarted one.
    node.Get<MissionInfoPopup>()->Show(MissionInfoPopup::Data(Herbs(true)), true, true);
    for (int frame = 0; frame < 8; ++frame) Frame::Step(0.05);
});

/// The started mission's card, its step counting down, and the archipelago island's mission ready to report.
const bool cards = AddSample(
    "ui/screens/playguide/ToDoListGroup",
    [](Node& node) {
        // Factions comes first because it sets a rural region, which the risky one below then
        // replaces. Both have the Id "1", so the missions still belong to the current island.
        Factions(true, Now() + 5400);
        auto archipelago = std::make_shared<Messages::Archipelago>(Messages::Archipelago{
            .Id = "home", .TemplateId = "home_waters", .IncludedRegions = {{.Id = "1"}, {.Id = "2"}}});
        GameManager::Archipelago = archipelago;
        auto region = std::make_shared<Region>(Shared::Region::Role::Risky);
        region->Id = "1";
        region->TemplateId = "pe10gr_1";
        GameManager::Region = region;
        auto pioneering = ArchipelagoMissionSystem::Instance();
        pioneering->OnCurrentArchipelagoTodos(
            {.CurrentTodos =
                 Messages::ArchipelagoTodos{.CurrentPoint = 100,
                                            .Todos = {{.Id = "find_lake", .Progress = 1, .GoalCount = 1},
                                                      {.Id = "gather_samples", .Progress = 4, .GoalCount = 4}},
                                            .IsNotified = true},
             .ActiveRegionId = "1"});
        // Four seconds of frames pass before the list is looked up, giving the cards time to be
        // made.
        for (int frame = 0; frame < 40; ++frame) Frame::Step(0.1);
        // Inactive nodes are searched as well, so the list is found even while it is hidden.
        auto& list = *Ref(node.GetInChildren<ToDoListGroupBase>(Inactive::Include));
        list.ShowVertical(true);
        list.SelectNodeByCollection(pioneering->Card());
        for (int frame = 0; frame < 20; ++frame) Frame::Step(0.1);
    },
    "missions");

} // namespace

} // namespace Tarvish::Gallery
