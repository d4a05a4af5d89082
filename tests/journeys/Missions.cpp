// Faction missions and the attendance calendar against the online test world: the radio station's marker while a
// mission waits, and the island's own station circled on the world map, the mission screen's offer swapped for another
// and started through its details, the to-do card counting down with its world marker on the step's tile, progress
// pushed, the next step's tile, the reward; a stuck mission's card that offers, once its step has rested, to complete
// it at once; a second mission stopped at the station, then two at once from its ring; a step done by checking in at
// another station; the swaps recharged for gems once used up, and a faction's next mission had at once for gems; then
// a day's attendance taken on the event screen that opened by itself, and its badge gone, and a missed day of a
// festival attended again.
#include "net/messages/clan/Missions.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "journeys/Attendance.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/events/EventSystem.h"
#include "logic/factions/FactionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/missions/MissionToDo.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/shop/Attendance.h"
#include "net/messages/shop/RewardEffects.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/alarms/AlarmNotifyWidget.h"
#include "ui/screens/events/CalendarGrids.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/events/EventGroup.h"
#include "ui/screens/map/AreaEffectIndicator.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/map/balloons/BalloonContainer.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/missions/FactionsMissionWidget.h"
#include "ui/screens/missions/MissionAlertTargetController.h"
#include "ui/screens/missions/MissionFactionNode.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/screens/missions/MissionInfoPopup.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/screens/shop/rewards/RewardItemWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/Util.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Logic::Events::RewardState;
using Shared::Economy::Currency;
using Shared::Faction::FactionType;

// Gives the mission screen only while it is open, so a null here means closed even if the script
// can still be found. The waits for the screen to close rely on that, and each lambda tests the
// result before using it.
MissionGroup* Missions() {
    auto* screen = UIManager::FindScript<MissionGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

// The same rule for the details popup: one that exists but is hidden counts as none, so the waits
// can't take an earlier, closed popup for a new one.
MissionInfoPopup* Details() {
    auto* popup = UIManager::Popup()->FindTooltip<MissionInfoPopup>();
    return popup && popup->IsVisible() ? popup : nullptr;
}

/// The rows of the reward popup on screen; none while it is hidden.
std::size_t RewardRows() {
    // Rows that are present but inactive are left out, so the count is of what the player sees,
    // not of the widgets the popup holds.
    auto* popup = ReceiveRewardsPopup::Queue();
    if (!popup || !popup->IsVisible()) return 0;
    return std::ranges::count_if(popup->GetNode()->GetAllInChildren<RewardItemWidget>(),
                                 [](const RewardItemWidget* row) { return row->GetNode()->IsActive(); });
}

// Looks at the forum's mission alone. Steps that deal with the pioneers' mission ask FactionSystem
// with their own faction.
std::shared_ptr<Logic::Faction::MissionToDoCollection> Card() {
    return FactionSystem::FindFactionToDoCollection(FactionType::ChlorophylForum);
}

/// Where the card's world marker points, when it has one.
std::optional<Vector3> MarkerPlace() {
    // The marker is filed under the card's key, so without a card there is nothing to look up. No
    // screen, no card and no marker all give an empty result.
    auto* navigation = UIManager::FindScript<NavigateGroup>();
    const auto card = Card();
    if (!navigation || !card) return std::nullopt;
    const PointTargetWidget* marker = navigation->Point().Find(card->Key());
    if (!marker) return std::nullopt;
    return marker->Place();
}

// Compares positions in the world, not tiles: a marker less than one unit from the tile's position
// counts as on it, so small differences in the floats do no harm.
bool MarksTile(Point2 tile) {
    const auto place = MarkerPlace();
    return place && glm::distance(*place, Terrain::Util::TilePositionToClientPosition(tile)) < 1;
}

/// The map's pin of a listed faction mission at its step's target tile.
bool PinsOnTheMap(Point2 tile) {
    // False while the container doesn't exist yet. The exact comparison of floats works because
    // whole tile numbers as small as these are held without rounding.
    if (!BalloonContainer::HasInstance()) return false;
    return std::ranges::any_of(BalloonContainer::Instance()->Balloons(), [&](const AnnounceBalloon* balloon) {
        return balloon->BalloonType == AnnounceType::GeneralPoint &&
               balloon->TilePosition == Vector2(static_cast<float>(tile.x), static_cast<float>(tile.y));
    });
}

/// When the mission was started, on the server's clock: its quarter of an hour runs from then.
double StartedAt() {
    // The static takes the time at the first call and keeps it, so missions pushed later report
    // the same start and the countdown doesn't begin again with each push. The first call comes
    // from FollowMission, after the mission has been accepted; an earlier call would already eat
    // into the 900 seconds.
    static const double started = Connections::Frontend().GetPredictedServerTime();
    return started;
}

/// The mission as the server reports it once started, with the herbs gathered so far.
Messages::Mission Herbs(int herbs, int reported) {
    // The arguments are the progress of the two steps, and the step now due follows from them.
    // Herbs(2, 0) still gathers, with the marker on tile 40,40; Herbs(3, 0) has reached the goal
    // of 3, so the report at 44,38 is next. Callers that need an offer or a mission without a
    // limit change StartedAt and TimeLimit on the copy they get.
    Messages::RewardInfo reward;
    reward.Exp = 40;
    return {.Id = "forum-herbs",
            .RegionId = "1",
            .Faction = FactionType::ChlorophylForum,
            .Subject = "숲의 약초 모으기",
            .Todos = {{.Id = "herbs",
                       .Type = Shared::Faction::MissionTodoType::Collect,
                       .Label = "약초 모으기",
                       .Progress = herbs,
                       .GoalCount = 3,
                       .Destination = Point2{40, 40}},
                      {.Id = "report",
                       .Type = Shared::Faction::MissionTodoType::Delivery,
                       .Label = "무전소에 보고하기",
                       .Progress = reported,
                       .GoalCount = 1,
                       .Destination = Point2{44, 38}}},
            .Reward = reward,
            .StartedAt = StartedAt(),
            .TimeLimit = 900};
}

// The list stands for the whole of the player's missions: the card of a mission it leaves out
// goes, which is why the steps push Infos({}) to clean up. Three swaps are left by default. An
// activation time of 1 lies far in the past, so neither faction is waiting for its next mission
// unless the caller sets a later time.
Messages::MissionInfos Infos(std::vector<Messages::Mission> missions) {
    Messages::MissionInfos infos{.Missions = std::move(missions), .ShuffleCount = 3};
    infos.MissionActivatesAt[FactionType::ChlorophylForum] = 1;
    infos.MissionActivatesAt[FactionType::ChamberOfPioneer] = 1;
    return infos;
}

/// The island's own radio station, which its terrain marks on the map: circled in yellow while a mission waits.
void CircledOnTheMap(Player& player) {
    player.Step("the island's radio station circled on the world map");
    player.Click("MinimapGroup/Frame");
    // The map and its indicators may not exist in the first frames, and a circle may be empty or
    // inactive, so each is tested before use. The tile is compared exactly, which holds because
    // halves are stored in a float without rounding.
    player.WaitUntil("the circle round the radio station's marker", [] {
        auto* world = UIManager::FindScript<WorldMapGroup>();
        if (!world || !world->IsOpened() || !MapIndicators::HasInstance()) return false;
        return std::ranges::any_of(MapIndicators::Instance()->AreaEffectIndicators(), [](const auto& circle) {
            return circle && circle->GetNode()->IsActive() && circle->Indicator &&
                   circle->Indicator->GetTile() == Vector2(78.5f, 72.5f);
        });
    });
    player.Wait(0.5);
    player.Look("mission_circle");
    player.Click("WorldMapGroup/Close");
    // Waits for the map to go, because the next step chooses the station in the world that the map
    // covers.
    player.WaitUntilGone("WorldMapGroup/Close");
}

// Leaves the forum's mission begun and the mission screen closed, which FollowMission starts from.
// The station it pushes as radio-1 stays in the world, and StopMission, StopAllMissions and
// PayForMissions find it again by that id.
void TakeMission(Player& player, Online::OnlineWorld& world) {
    player.Step("the radio station, marked while a mission waits there");
    const Artifact& radio = StructureRing::PushBeside(player, world, "radio-1", 6072, "radio_station", {2, 2});
    // The state alone is not enough: the alert must also have its structure set and its rim
    // showing, so that the picture is taken of a finished marker.
    player.WaitUntil("the radio station's marker", [] {
        auto* alerts = UIManager::FindScript<NavigateGroup>()->GetNode()->GetInChildren<MissionAlertTargetController>();
        auto* radioAlert = alerts ? alerts->Widget(MissionAlertTargetController::Target::RadioStation) : nullptr;
        const Node* rim = radioAlert ? radioAlert->GetNode()->FindDescendant("Rim") : nullptr;
        return radioAlert && radioAlert->IsInitedArtifact() &&
               radioAlert->State() == FactionSystem::MissionState::Ready && rim && rim->IsActive();
    });
    player.Look("radio_station");
    CircledOnTheMap(player);

    player.Step("the mission screen at the station, offering the Grovekeepers' seeds, swapped for their herbs");
    StructureRing::Choose(player, radio, Interaction::AcceptMission);
    // Besides the mission's id, this waits for the noise on the pioneers' node to end, so the
    // pictures and presses that follow don't fall into that animation.
    const auto offers = [](std::string_view id) {
        if (!Missions() || !Missions()->Content().GetNode()->IsActive()) return false;
        const auto* node = Missions()->Content().FindNode(FactionType::ChlorophylForum);
        return node && node->Mission().Id == id &&
               !Missions()->Content().FindNode(FactionType::ChamberOfPioneer)->IsNoiseRunning();
    };
    player.WaitUntil("the factions' nodes", [&] { return offers("forum-seeds"); });
    player.Wait(0.4);
    player.Look("mission_swap");
    player.Click(Concat("MissionGroup/", Player::Label("다른 임무 받기")));
    // The request and its effect are awaited one after the other, so a failure tells whether the
    // client never asked or the new offer never showed.
    player.WaitUntil("another mission asked for", [&] {
        return std::ranges::find(world.FrontendHeard(), "ShuffleMission") != world.FrontendHeard().end();
    });
    player.WaitUntil("the herbs offered instead", [&] { return offers("forum-herbs"); });
    player.Expect(Missions()->Content().SelectedType() == FactionType::ChlorophylForum,
                  "the faction with an offer to be selected");
    player.Expect(Missions()->GetStartButtonTransform() != nullptr, "a start button for the offer");
    player.Wait(0.5);
    player.Look("mission_screen");

    player.Step("its details, and starting it, which the server leaves unanswered");
    // The button is reached through the node that the screen names as its start button. The same
    // getter gives null once there is nothing to start, which is checked after the mission has
    // begun.
    player.ClickAt(Player::CenterOf(*Missions()->GetStartButtonTransform()));
    player.WaitUntil("the mission's details", [] { return Details() && Details()->Mission().Id == "forum-herbs"; });
    player.Wait(0.4);
    player.Look("mission_details");
    player.ClickAt(Player::CenterOf(*Details()->ConfirmButton()->GetNode()));
    // The first AcceptMission gets no answer. The client must tell the player so and must not
    // begin the mission on its own, hence the check that there is no card.
    ExpectGivenUp(player, world, "AcceptMission", 1, "mission_unanswered");
    player.Expect(!Card(), "no mission begun");
    AwaitNoticeGone(player);

    player.Step("starting it again");
    // After the failed start the details may still be open or the player may be back on the
    // mission screen. Either will do, as long as there is a button to press.
    player.WaitUntil("the start button again", [] {
        return (Details() && Details()->ConfirmButton()) || (Missions() && Missions()->GetStartButtonTransform());
    });
    // Only when the details have closed are they opened again from the mission screen. Otherwise
    // the press below goes to the popup that is still there.
    if (!Details() || !Details()->ConfirmButton()) {
        player.ClickAt(Player::CenterOf(*Missions()->GetStartButtonTransform()));
        player.WaitUntil("the mission's details", [] { return Details() && Details()->Mission().Id == "forum-herbs"; });
        player.Wait(0.4);
    }
    player.ClickAt(Player::CenterOf(*Details()->ConfirmButton()->GetNode()));
    // The count includes the first request, which was heard but not answered, so the second press
    // makes it 2. The card shows that this one was granted.
    player.WaitUntil("the mission started", [&] { return world.TimesHeard("AcceptMission") == 2 && Card(); });
    // Missions() is part of the condition so that a closed screen can't pass for one whose button
    // has gone.
    player.WaitUntil("the start button gone", [] { return Missions() && !Missions()->GetStartButtonTransform(); });
    player.Click("MissionGroup/Title/Close");
    player.WaitUntil("the mission screen closed", [] { return Missions() == nullptr; });
}

// Takes the mission from its start to its reward by pushing the server's record with ever more
// progress. It expects the card that TakeMission left and ends with no card and the reward popup
// closed.
void FollowMission(Player& player, Online::OnlineWorld& world) {
    player.Step("the mission's card counting down, its marker on the herbs' tile");
    // The server's record of the started mission, with its time limit.
    world.Push(Infos({Herbs(0, 0)}));
    // MarksTile can hold only while there is a card, so this wait also lets the lines below use
    // Card() without testing it.
    player.WaitUntil("the marker on the herbs' tile", [] { return MarksTile({40, 40}); });
    player.WaitUntil("the mission's pin on the map at the herbs' tile", [] { return PinsOnTheMap({40, 40}); });
    player.Expect(Card()->GetCurrentToDo() && Card()->GetCurrentToDo()->Id == "herbs", "the herbs to be the step now");
    const auto stepText = [] { return Card()->GetCurrentToDo()->LocalText; };
    // Filling the text's places with nothing leaves a line break and the words for the time left;
    // substr(1) drops the break. From "{0}\n남은 시간 {1}" this gives "남은 시간 ", in the player's
    // language, to be searched for in the step's text.
    const std::string left = L10N::T::_("{0}\n남은 시간 {1}", "", "").substr(1);
    player.WaitUntil("the time left on the step", [&] { return stepText().find(left) != std::string::npos; });
    const std::string before = stepText();
    // A changed text alone could also mean that the time had vanished from it, so the words for
    // the time left are looked for once more after the change.
    player.WaitUntil("the time left counting down", [&] { return stepText() != before; });
    player.Expect(stepText().find(left) != std::string::npos, "still the time left");
    player.Wait(1.2);
    player.Look("mission_card");

    player.Step("the card's help: the mission's details alone, which close with the screen");
    // The help button is there only while the card is unfolded, so the icon is pressed first if
    // the button can't be found.
    if (!player.Find("ToDoListGroup/Column/Detail/Help")) player.Click("ToDoListGroup/Column/Icons/Icon");
    player.Click("ToDoListGroup/Column/Detail/Help");
    // The popup is carried by the mission screen, which must be open here but with its content
    // hidden. That differs from the details opened at the station, where the factions' nodes lie
    // behind them.
    player.WaitUntil("the mission's details over an empty screen", [] {
        return Details() && Details()->Mission().Id == "forum-herbs" && Missions() &&
               !Missions()->Content().GetNode()->IsActive();
    });
    player.Wait(0.4);
    player.Look("mission_card_help");
    player.ClickAt(Player::CenterOf(*Details()->GetNode()->Find("Close")));
    player.WaitUntil("the details and their screen closed", [] { return !Details() && !Missions(); });

    player.Step("progress pushed: the herbs gathered, the marker on to the station's tile");
    // The progress comes in two pushes. The first, 2 of 3, must move the count on the card without
    // ending the step; the second reaches 3 of 3 and sends the marker on from 40,40 to 44,38.
    world.Push(Infos({Herbs(2, 0)}));
    player.WaitUntil("two herbs of three", [] { return Card() && Card()->ToDoList[0]->CurrentProgress == 2; });
    world.Push(Infos({Herbs(3, 0)}));
    player.WaitUntil("the marker on the report's tile", [] { return MarksTile({44, 38}); });
    // The step now due is of the Delivery type, which is what this state answers to. It was a
    // Collect step until the third herb.
    player.Expect(MissionAlertTargetController::DeliveryState() == FactionSystem::MissionState::Ready,
                  "the delivery step to light the camp storage's marker");
    // The rim is active in the Ready state too, so its colour has to be checked as well to tell
    // the idle marker from the one that calls the player.
    player.WaitUntil("the radio station's marker idle, framed in the interface's white", [] {
        auto* alerts = UIManager::FindScript<NavigateGroup>()->GetNode()->GetInChildren<MissionAlertTargetController>();
        auto* radioAlert = alerts ? alerts->Widget(MissionAlertTargetController::Target::RadioStation) : nullptr;
        const Node* rim = radioAlert ? radioAlert->GetNode()->FindDescendant("Rim") : nullptr;
        return radioAlert && radioAlert->State() == FactionSystem::MissionState::Idle && rim && rim->IsActive() &&
               rim->Get<UISprite>()->GetColor() == PresetColor::UIWhite;
    });
    player.Look("mission_next_step");

    player.Step("the mission done: its card goes and the reward shows");
    // Two messages end the mission: the reward opens the popup, and the empty list after it takes
    // the card and the map's pin away. The popup is left open on purpose, because the next step
    // needs it on screen.
    Messages::Rewarded rewarded;
    rewarded.Effect =
        Messages::MissionCompletedEffect{.MissionId = "forum-herbs", .FactionType = FactionType::ChlorophylForum};
    rewarded.Reward.Exp = 40;
    rewarded.Reward.FriendshipPoint = OrderedMap<FactionType, int>{{FactionType::ChlorophylForum, 30}};
    world.Push(rewarded);
    world.Push(Infos({}));
    player.WaitFor("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntil("the card gone", [] { return !Card(); });
    player.WaitUntil("its pin gone from the map", [] { return !PinsOnTheMap({40, 40}); });
    player.Look("mission_reward");

    player.Step("the day's first mission: its bonus joins the reward on screen, and the chat sums it up");
    Messages::Rewarded daily;
    daily.Effect = Messages::DailyMissionCompletedEffect{};
    daily.Reward.Exp = 25;
    world.Push(daily);
    // Three rows are the mission's 40 experience, its 30 friendship and the bonus of 25
    // experience. Had the two amounts of experience been added up to 65, there would be only two.
    player.WaitUntil("the mission's experience and friendship, and the bonus, in one popup",
                     [] { return RewardRows() == 3; });
    player.Wait(1);
    player.Look("mission_reward_bonus");
    // The whole line must match, so it has to name the bonus alone: the format puts a sign before
    // the number and gives "경험치 +25", without the 40 that came from the mission.
    player.WaitUntil("the bonus's chat line", [] {
        return std::ranges::any_of(SocialSystem::Instance()->ChattingList(), [](const auto& line) {
            return line->FindText() ==
                   Concat(L10N::T::_("다음의 보상을 받았습니다"), "\n", L10N::T::_("경험치 {0:+0;-0}", 25));
        });
    });
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Footer/Confirm");
}

/// A player stuck on the forum's first mission: once its herbs have gone untouched for the rest that the constants
/// give it, its card offers to complete it at once, and the server completes it.
void SkipStuckMission(Player& player, Online::OnlineWorld& world) {
    // The mission starts anew at the present time, not at the StartedAt() shared by the other
    // steps. Its time limit is removed so that it can't run out while the test sits through the
    // rest.
    player.Step("a stuck tutorial mission: its herbs left alone for the rest, then completed at once from its card");
    Messages::Mission herbs = Herbs(1, 0);
    herbs.StartedAt = Connections::Frontend().GetPredictedServerTime();
    herbs.TimeLimit.reset();
    // Taken again on another device: the server tells of it.
    world.Push(Infos({herbs}));
    player.WaitUntil("its card, a herb of three gathered",
                     [] { return Card() && Card()->ToDoList[0]->CurrentProgress == 1; });
    const std::string skip = Concat("ToDoListGroup/Column/Detail/", Player::Label("즉시 완료"));
    // The rest is read from the game's constants under the mission's id, so the wait below follows
    // the data if the time is changed there.
    const auto& skippable = Yaml::Constants::Instance()->SkipTutorialMissionses;
    const auto entry = skippable.find("forum-herbs");
    player.Expect(entry != skippable.end(), "the forum's herbs among the missions that may be completed at once");
    // Stops ten seconds short of the rest, so that the check for no offer still falls within it.
    // The wait of up to 20 seconds below then covers the ten that remain and leaves ten to spare.
    player.Wait(entry->second.SkipTime - 10);
    // The column folds itself away while the player does nothing; the card is opened again to look.
    if (!player.Find("ToDoListGroup/Column/Detail/Help")) player.Click("ToDoListGroup/Column/Icons/Icon");
    player.WaitFor("ToDoListGroup/Column/Detail/Help");
    // Both the button and the card's own answer are checked, so a card that is already skippable
    // but not yet redrawn would be noticed too.
    player.Expect(!player.Find(skip) && !Card()->IsSkippable(), "no offer before the rest is over");
    player.WaitFor(skip, 20);
    player.Wait(0.4);
    player.Look("mission_skip");
    player.Click(skip);
    // From here on the test pushes nothing: the reward and the card's end must follow from the
    // world's own handling of the granted request.
    player.WaitUntil("the skip granted", [&] { return world.TimesGranted("SkipTutorialMission") == 1; });
    player.WaitFor("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntil("the card gone", [] { return !Card(); });
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Footer/Confirm");
}

/// A mission of one step: collecting so many of something, brought to a place.
Messages::Mission CollectMission(std::string id, FactionType faction, std::string subject, std::string todo,
                                 std::string label, int goal, Point2 destination) {
    // Neither a time limit nor a reward nor any progress is set, so such a mission can't run out
    // while a step is at work on it. It counts as started because StartedAt is filled in.
    return {.Id = std::move(id),
            .RegionId = "1",
            .Faction = faction,
            .Subject = std::move(subject),
            .Todos = {{.Id = std::move(todo),
                       .Type = Shared::Faction::MissionTodoType::Collect,
                       .Label = std::move(label),
                       .GoalCount = goal,
                       .Destination = destination}},
            .StartedAt = StartedAt()};
}

/// The forum's seed bag, started at the station.
Messages::Mission Seeds() {
    // The id is that of the forum's first offer in TakeMission, which was swapped away there and
    // never started.
    return CollectMission("forum-seeds", FactionType::ChlorophylForum, "씨앗 주머니 채우기", "seeds", "씨앗 모으기", 5,
                          {36, 42});
}

/// Another mission started at the station, and stopped there: its card goes.
void StopMission(Player& player, Online::OnlineWorld& world) {
    player.Step("a mission started, then stopped at the station");
    const Messages::Mission seeds = Seeds();
    // The screen is opened before the mission is pushed, so the stop button has to appear on a
    // screen that is already showing the station's offers.
    StructureRing::Choose(player, *ArtifactManager::Instance()->Find("radio-1"), Interaction::AcceptMission);
    player.WaitUntil("the station's offers", [] { return Missions() && Missions()->Content().GetNode()->IsActive(); });
    // Started on another device: the server tells of it.
    world.Push(Infos({seeds}));
    player.WaitUntil("its card", [] { return Card() != nullptr; });
    player.WaitFor(Concat("MissionGroup/", Player::Label("임무 중단")));
    player.Wait(0.4);
    player.Look("mission_stop");
    player.Click(Concat("MissionGroup/", Player::Label("임무 중단")));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // The server's missions without it follow only once the server has granted the stop.
    player.WaitUntil("the mission stopped", [&] { return world.TimesGranted("CancelMission") == 1; });
    // The grant doesn't clear the card here; the empty list does, after which the screen, still
    // open, is closed by hand.
    world.Push(Infos({}));
    player.WaitUntil("the card gone", [] { return !Card(); });
    player.Click("MissionGroup/Title/Close");
    player.WaitUntil("the mission screen closed", [] { return Missions() == nullptr; });
}

/// Two missions under way, of two factions, stopped together from the station's ring after a question.
void StopAllMissions(Player& player, Online::OnlineWorld& world) {
    player.Step("every mission stopped at once at the station");
    const Messages::Mission seeds = Seeds();
    const Messages::Mission planks = CollectMission("pioneer-planks", FactionType::ChamberOfPioneer, "판자 쌓아 두기",
                                                    "planks", "판자 모으기", 4, {38, 44});
    // One list carries both missions. Pushed one after the other, the second list would replace
    // the first and take its card away.
    world.Push(Infos({seeds, planks}));
    const auto underWay = [](FactionType faction) { return FactionSystem::FindFactionToDoCollection(faction); };
    player.WaitUntil("both missions' cards",
                     [&] { return underWay(FactionType::ChlorophylForum) && underWay(FactionType::ChamberOfPioneer); });
    const auto cancelled = [&] { return world.TimesGranted("CancelMission"); };
    // StopMission has had a cancellation granted already, so the count is compared with its value
    // before the press. Each mission is cancelled by a request of its own: from 1, the two bring
    // it to 3.
    const auto before = cancelled();
    StructureRing::Choose(player, *ArtifactManager::Instance()->Find("radio-1"), Interaction::CancelAllMissions,
                          "mission_stop_all_ring");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    // The choice was made on the station's ring, so the question must come up directly, without
    // the mission screen opening behind it.
    player.Expect(Missions() == nullptr, "the question without the mission screen");
    player.Wait(0.4);
    player.Look("mission_stop_all");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("both missions stopped", [&] { return cancelled() == before + 2; });
    world.Push(Infos({}));
    // Both factions are asked for, since Card() knows only the forum's and would miss a pioneers'
    // card left behind.
    player.WaitUntil("both cards gone", [&] {
        return !underWay(FactionType::ChlorophylForum) && !underWay(FactionType::ChamberOfPioneer);
    });
}

/// Whether the two widgets' boxes on the screen overlap; touching edges are not a cover.
bool Overlap(const Node& one, const Node& other) {
    // Takes two opposite corners and sorts them by minimum and maximum, so it doesn't matter which
    // way the axes run. Each box is then drawn in by one unit on each side. Boxes from 0 to 100
    // and from 100 to 200 become 1 to 99 and 101 to 199 and stay apart; an overlap of up to two
    // units is let pass as well.
    const auto box = [](const Node& node) {
        const Vector2 a = Player::PointOn(node, {0, 0}), b = Player::PointOn(node, {1, 1});
        return std::pair{glm::min(a, b) + Vector2(1), glm::max(a, b) - Vector2(1)};
    };
    const auto [oneFrom, oneTo] = box(one);
    const auto [otherFrom, otherTo] = box(other);
    // The boxes overlap only if they do so both across and down. A gap along either axis is enough
    // to keep them apart.
    return oneFrom.x < otherTo.x && otherFrom.x < oneTo.x && oneFrom.y < otherTo.y && otherFrom.y < oneTo.y;
}

/// A notice over the mission screen stands clear of the factions' cards, whose missions it would hide.
void ExpectNoticeClearOfTheCards(Player& player) {
    // The search finds the node with the text, which is smaller than the notice itself. The loop
    // below climbs to the parent that carries the AlarmNotifyWidget, so the whole notice is
    // measured against the cards.
    const Node* notice =
        player.Find(Concat("AlarmGroup/Minor/", Player::Label("다른 임무 받기 횟수가 충전되었습니다.")));
    player.Expect(notice != nullptr, "the recharge's notice shown");
    // Without a notice there is nothing to measure, and the loop below would follow a null
    // pointer.
    if (!notice) return;
    while (notice->Parent() && !notice->Get<AlarmNotifyWidget>()) notice = notice->Parent();
    for (const auto& [faction, name] : {std::pair{FactionType::ChlorophylForum, "the forum"},
                                        std::pair{FactionType::ChamberOfPioneer, "the pioneers"}}) {
        // A card or face that can't be found fails the expectation. A missing node must not pass
        // for one that the notice leaves clear.
        MissionFactionNode* card = Missions()->Content().FindNode(faction);
        const Node* face = card ? card->GetNode()->Find("Main") : nullptr;
        player.Expect(face && !Overlap(*notice, *face), Concat("the recharge's notice clear of the card of ", name));
    }
}

/// The card of the chosen structure, at the screen's left, covers no part of the minimap, upright as lying.
void ExpectCardClearOfTheMinimap(Player& player) {
    // The station's card may still be on its way, so it is waited for, while the minimap should be
    // there already and is only looked up. ReportAtProp hands this check to StructureRing::Choose,
    // to be run while the station is chosen.
    const Node& card = player.WaitFor("ArtifactInfoGroup/Frame");
    const Node* minimap = player.Find("MinimapGroup/Frame");
    player.Expect(minimap != nullptr, "the minimap beside the station's card");
    if (minimap) player.Expect(!Overlap(card, *minimap), "the station's card clear of the minimap");
}

/// The swaps used up elsewhere: another swap recharges them for gems once the player agrees to the price. A faction
/// that waits for its next mission offers it at once, for gems too.
void PayForMissions(Player& player, Online::OnlineWorld& world) {
    // The order matters: the recharge is first tried with ten gems, then a wallet of a hundred is
    // pushed and it is paid for. The pioneers' mission at once comes last, on the screen that has
    // stayed open since the beginning.
    player.Step("the swaps used up, recharged for gems at the station");
    StructureRing::Choose(player, *ArtifactManager::Instance()->Find("radio-1"), Interaction::AcceptMission);
    // Like the test in TakeMission, but for either faction and without waiting for the noise on a
    // node to end.
    const auto offered = [](FactionType faction, std::string_view id) {
        if (!Missions() || !Missions()->Content().GetNode()->IsActive()) return false;
        const auto* node = Missions()->Content().FindNode(faction);
        return node && node->Mission().Id == id;
    };
    player.WaitUntil("the station's offers", [&] { return offered(FactionType::ChlorophylForum, "forum-herbs"); });
    // Swapped on another device until none were left.
    Messages::Mission herbs = Herbs(0, 0);
    // Without a start time the mission is an offer. With the one that Herbs() fills in it would be
    // under way, and there would be nothing to swap.
    herbs.StartedAt.reset();
    Messages::MissionInfos spent = Infos({herbs});
    spent.ShuffleCount = 0;
    world.Push(spent);
    const auto swapsLeft = [] { return FactionSystem::Instance()->ShuffleCondition().RemainCount(); };
    // Waits until the pushed count has arrived. Pressed any earlier, the button would still find
    // swaps left and would ask for another mission instead of a recharge.
    player.WaitUntil("no swap left", [&] { return swapsLeft() == 0; });
    // Ten gems do not pay for thirty: the box says so, and its button neither sends the recharge nor closes it.
    player.Click(Concat("MissionGroup/", Player::Label("다른 임무 받기")));
    player.WaitFor(Concat("MessageBox/", Player::Label("다른 임무 받기 횟수를 충전합니다.")));
    player.Expect(world.TimesGranted("GetRechargeShuffleCost") == 1, "the recharge's price asked of the server");
    player.WaitFor(Concat("MessageBox/", Player::Label(L10N::T::_("잔액이 부족합니다. 부족한 금액: {0}",
                                                                  CurrencyText::CurrencyFormat(20, Currency::Gem)))));
    player.Wait(0.4);
    player.Look("mission_recharge_short");
    // The label is only the text on the button, so the button itself is looked for among its
    // parents to ask whether it is disabled.
    const Node& pay = player.WaitFor(Concat("MessageBox/", Player::Label("예")));
    const auto* payButton = pay.GetInParents<SelectableButton>();
    player.Expect(payButton && payButton->IsDisabled(), "the paying button disabled with too few gems");
    // Confirming is tried by a press and by the Return key, since either could reach the button by
    // its own way. Neither may close the box.
    player.Click(pay);
    player.Press(KeyCode::Return);
    player.Wait(0.5);
    player.Expect(UIManager::GetMessageBox()->IsShow(), "the box still asking, with too few gems");
    // Counts requests heard, not granted, so that even one the server refused or left unanswered
    // would show.
    player.Expect(world.TimesHeard("RechargeMissionShuffleCount") == 0, "no recharge asked for with too few gems");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the box put away", [] { return !UIManager::GetMessageBox()->IsShow(); });
    // Bought in the shop on another device.
    world.Push(Messages::WalletUpdated{.EntityId = "online-robin", .Wallet = {.PaidBalances = {{Currency::Gem, 100}}}});
    // The pushed balance replaces the ten gems; it isn't added to them. The button must not be
    // pressed again before the client knows of it, or the box would open on the old sum.
    player.WaitUntil("a hundred gems",
                     [] { return WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::Gem) == 100; });
    player.Click(Concat("MissionGroup/", Player::Label("다른 임무 받기")));
    player.WaitFor(Concat("MessageBox/", Player::Label("다른 임무 받기 횟수를 충전합니다.")));
    player.Wait(0.4);
    // Looks for the very words found before, with the same 20 gems short, after a pause that gives
    // the box time to show them.
    player.Expect(
        !player.Find(Concat("MessageBox/", Player::Label(L10N::T::_("잔액이 부족합니다. 부족한 금액: {0}",
                                                                    CurrencyText::CurrencyFormat(20, Currency::Gem))))),
        "no shortfall told with a hundred gems");
    player.Look("mission_recharge");
    player.Click(Concat("MessageBox/", Player::Label("예")));
    player.WaitFor(Player::Label("다른 임무 받기 횟수가 충전되었습니다."));
    player.Expect(swapsLeft() == 3, "the swaps recharged");
    // The price is 30, so 100 gems become 70. The wallet is awaited separately because it need not
    // change in the same frame as the notice appears.
    player.WaitUntil("thirty gems paid",
                     [] { return WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::Gem) == 70; });
    player.Wait(0.4);
    player.Look("mission_recharged");
    // Has to run while the notice is still on screen, so nothing slow should be put between its
    // appearance and this check.
    ExpectNoticeClearOfTheCards(player);

    player.Step("a faction's next mission at once, for gems");
    // The forum keeps its offer, while the pioneers' next mission is put ten minutes ahead on the
    // server's clock. That is long enough for it not to come by itself while the step runs.
    Messages::MissionInfos waiting = Infos({herbs});
    waiting.MissionActivatesAt[FactionType::ChamberOfPioneer] = Connections::Frontend().GetPredictedServerTime() + 600;
    world.Push(waiting);
    // The pioneers' node is part of the condition because the next line uses it without testing
    // it.
    player.WaitUntil("the pioneers without a mission", [] {
        const auto* pioneers = FactionSystem::Instance()->GetFaction(FactionType::ChamberOfPioneer);
        return pioneers && !pioneers->Mission && Missions() &&
               Missions()->Content().FindNode(FactionType::ChamberOfPioneer);
    });
    player.ClickAt(Player::CenterOf(*Missions()->Content().FindNode(FactionType::ChamberOfPioneer)->GetNode()));
    player.WaitUntil("the pioneers chosen",
                     [] { return Missions()->Content().SelectedType() == FactionType::ChamberOfPioneer; });
    // Opens the question and agrees to it. It is used twice, since the first request is left
    // without an answer.
    const auto askAtOnce = [&] {
        player.Click(Concat("MissionGroup/", Player::Label("임무 바로 받기")));
        player.WaitFor(Concat("MessageBox/", Player::Label("다음 임무를 바로 받으시겠습니까?")));
        player.Click(Concat("MessageBox/", Player::Label("예")));
    };
    askAtOnce();
    // The first ask the server leaves unanswered: the player is told, and the button asks again.
    ExpectGivenUp(player, world, "RecommendMissionImmediately", 1, "mission_at_once_unanswered");
    // The failed request must not leave an offer behind. If it did, the wait after the second
    // request would pass without proving anything.
    player.Expect(!offered(FactionType::ChamberOfPioneer, "pioneer-planks-now"), "no mission offered yet");
    AwaitNoticeGone(player);
    askAtOnce();
    // The id differs from the pioneer-planks of StopAllMissions, so a mission left from that step
    // couldn't be taken for this offer.
    player.WaitUntil("the pioneers' planks offered",
                     [&] { return offered(FactionType::ChamberOfPioneer, "pioneer-planks-now"); });
    player.Wait(0.4);
    player.Look("mission_at_once");
    player.Click("MissionGroup/Title/Close");
    player.WaitUntil("the mission screen closed", [] { return Missions() == nullptr; });
}

/// A mission whose step is to check in at another faction's station: its ring reports there, and the step is done.
void ReportAtProp(Player& player, Online::OnlineWorld& world) {
    player.Step("checking in at a faction's station from its ring");
    // The step has no destination, so it is finished by the check-in at the station and not by
    // reaching a tile. Any start time makes the mission count as under way; an exact one isn't
    // needed because no time limit is set.
    Messages::Mission contact{.Id = "pioneer-contact",
                              .RegionId = "1",
                              .Faction = FactionType::ChamberOfPioneer,
                              .Subject = "먼 무전소 부르기",
                              .Todos = {{.Id = "contact",
                                         .Type = Shared::Faction::MissionTodoType::ObjectFound,
                                         .Label = "무전소 연락 확인",
                                         .GoalCount = 1}},
                              .StartedAt = 1};
    world.Push(Infos({contact}));
    // An empty result means that there is no card or no step, which is not the same as a progress
    // of 0. So step() == 0 holds only for a card whose step is untouched, and !step() holds only
    // once the card is gone, because an optional holding 0 still counts as true.
    const auto step = [] {
        const auto card = FactionSystem::FindFactionToDoCollection(FactionType::ChamberOfPioneer);
        return card && !card->ToDoList.empty() ? std::optional(card->ToDoList[0]->CurrentProgress) : std::nullopt;
    };
    player.WaitUntil("the mission's card", [&] { return step() == 0; });
    // Up the screen from the player, within sight on an upright phone as on a wide screen, so that a tap reaches it.
    const Artifact& station = StructureRing::PushAt(player, world, "prop-1", 6072, "radio_station", {2, 2}, {-3, -3});
    // The check of the minimap is passed along because it needs the station's card, which shows
    // while the structure is chosen and not once the check-in has been sent.
    StructureRing::Choose(player, station, Interaction::ReportFactionProp, "faction_prop_ring", false,
                          [&] { ExpectCardClearOfTheMinimap(player); });
    player.WaitUntil("the check-in reported", [&] {
        return std::ranges::find(world.FrontendHeard(), "ReportFactionProp") != world.FrontendHeard().end();
    });
    // No progress is pushed by the test in between, so the step's 1 must come from the world's
    // answer to the report.
    player.WaitUntil("the step done on the card", [&] { return step() == 1; });
    player.Expect(Missions() == nullptr, "checking in to open no screen");
    player.Wait(0.4);
    player.Look("faction_prop_reported");
    // Clears the mission so that PayForMissions finds neither faction with one under way.
    world.Push(Infos({}));
    player.WaitUntil("the card gone", [&] { return !step(); });
}

// As with Missions(), a screen that exists but is closed counts as none, so a null can be waited
// for when the screen is closed at the end.
EventGroup* Events() {
    auto* screen = UIManager::FindScript<EventGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

void TakeAttendance(Player& player, Online::OnlineWorld& world) {
    player.Step("the calendars announced: the event screen opens by itself on today's reward");
    // Days are counted from 0 here: RewardNumber 2 is day 3, the same index by which
    // GetNodeWidget(2) finds it below. The month's calendar and the festival's go out in one
    // message, and the screen is expected to open on the month's.
    Messages::TodayAttendanceRewards today;
    today.Rewards[Shared::Attendance::CategoryType::Monthly] = {.RewardNumber = 2,
                                                                .RestorableDays = -1,
                                                                .Name = "이달의 출석",
                                                                .ShortName = "매일 출석",
                                                                .Since = 1766700000,
                                                                .Until = 2082758400,
                                                                .NextAttendTime = 1766800000};
    today.Rewards[Shared::Attendance::CategoryType::Event1] = Attendance::SummerFestival(-1, 3);
    world.Push(today);
    // Node 6 is the seventh day. Once it exists the days before it are taken to be built as well,
    // among them day 3, which is used below without a test.
    player.WaitUntil("the month's days", [] {
        auto* widget = Events() ? Events()->ActiveWidget() : nullptr;
        return widget && widget->GetNodeWidget(6) != nullptr;
    });
    auto& screen = *Events();
    // Two calendars are announced but the badge counts 1: the festival's day 3 is a missed day,
    // not a reward that is ready.
    player.Expect(EventSystem::Instance()->Badge.Count() == 1, "the screen's badge for today's reward");
    player.Expect(screen.ActiveWidget()->GetNodeWidget(2)->Reward().State == RewardState::Ready, "day 3 to be ready");
    player.Wait(0.6);
    player.Look("attendance");

    player.Step("taking today's attendance");
    player.ClickAt(Player::CenterOf(*screen.ActiveWidget()->GetNodeWidget(2)->GetNode()));
    // The day's state, the badge and the request are checked in turn, so a day that was merely
    // drawn as taken, with nothing sent to the server, would still fail.
    player.WaitUntil("day 3 taken", [&screen] {
        return screen.ActiveWidget()->GetNodeWidget(2)->Reward().State == RewardState::Completed;
    });
    player.WaitUntil("the badge gone", [] { return EventSystem::Instance()->Badge.Count() == 0; });
    player.Expect(std::ranges::find(world.FrontendHeard(), "GiveAttendanceReward") != world.FrontendHeard().end(),
                  "the attendance to be sent");
    player.Wait(0.6);
    player.Look("attendance_taken");

    player.Step("the festival's calendar: a missed day attended again");
    player.ClickAt(Player::CenterOf(*screen.GetCategoryTransform(Shared::Attendance::CategoryType::Event1)));
    // The month's widget has a node 4 too, so that test alone would pass before the category had
    // changed. The cast makes sure that the festival's own widget is the active one.
    player.WaitUntil("the festival's days", [&screen] {
        auto* widget = dynamic_cast<EventCalendarWidget*>(screen.ActiveWidget());
        return widget && widget->GetNodeWidget(4) != nullptr;
    });
    player.Expect(screen.ActiveWidget()->GetNodeWidget(2)->Reward().State == RewardState::Restorable,
                  "day 3 to be missed");
    player.Wait(0.4);
    player.Look("attendance_festival");
    // The missed day is attended through the button at the board's foot, not by pressing the day
    // as on the month's calendar. Day 3 must then go from Restorable to Completed.
    player.Click("EventGroup/Content/Event/Board/Foot/Restore");
    player.WaitUntil("day 3 attended again", [&screen] {
        return screen.ActiveWidget()->GetNodeWidget(2)->Reward().State == RewardState::Completed;
    });
    player.Click("EventGroup/Title/Close");
    player.WaitUntil("the event screen closed", [] { return Events() == nullptr; });
}

} // namespace

// The steps share one world and run in a fixed order. TakeMission puts up the station that later
// steps look for by id, FollowMission needs the mission begun there, and the steps that begin
// missions clear them before the next one starts. The attendance comes last because its push opens
// the event screen by itself, over whatever the player is doing.
JOURNEY(online_missions) {
    Online::OnlineWorld world(Online::Fixture::Named("missions"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    TakeMission(player, world);
    FollowMission(player, world);
    SkipStuckMission(player, world);
    StopMission(player, world);
    StopAllMissions(player, world);
    ReportAtProp(player, world);
    PayForMissions(player, world);
    TakeAttendance(player, world);
    // The player leaves through the menu only when the journey isn't meant to stay in the game at
    // its end.
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
