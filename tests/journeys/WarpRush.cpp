// The warp rush against the online test world: its lobby and queue, the stone exchange and the rankings on an
// ordinary island; the running game on a warp-rush island.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/WarpAccelerator.h"
#include "app/GameManager.h"
#include "audio/SoundEventInstance.h"
#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/shop/Commodity.h"
#include "logic/timers/Timer.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/MiniGames.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/progression/WarpRushGame.h"
#include "net/messages/shop/RewardEffects.h"
#include "net/messages/social/Notifications.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/DeveloperBar.h"
#include "support/client/journey/Road.h"
#include "support/online/Fixture.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/screens/interaction/ContextActionButtonsBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/MapPlayerIndicator.h"
#include "ui/screens/playguide/PointTargetWidget.h"
#include "ui/screens/warprush/WarpRushRankingItem.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "world/environment/TimeGauge.h"

#include <algorithm>
#include <optional>

namespace Tarvish::Testing {

namespace {

// Counts the entries that equal the whole name, not those that merely contain it. Journeys compare
// the count itself, so == 1 fails on a repeated request as well as on a missing one, and == 0
// shows that none was heard.
int Heard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), std::string(record)));
}

/// Where a widget lies on the screen.
Box2 ScreenBox(const Node& widget) {
    // The widget's two opposite corners, both taken through PointOn. Widgets of different panels
    // so come out in the same coordinates, which the overlap checks below depend on.
    return {Player::PointOn(widget, Vector2(0)), Player::PointOn(widget, Vector2(1))};
}

/// The rush's banners and the system messages that show now, each pair that covers the other, as a text.
std::string NoticesOverBanners() {
    // Stays empty while nothing overlaps, so callers test it with empty() and print the same text
    // when the test fails.
    std::string overlaps;
    for (AlarmMessageWidget* message : Scene::FindAll<AlarmMessageWidget>()) {
        // A message counts only through its Back, the plate behind the text. An inactive message
        // gives null here and is passed over, like one without that child.
        Node* back = message->GetNode()->IsActive() ? message->GetNode()->Find("Back") : nullptr;
        // A widget that is active but faded out entirely covers nothing. The final alpha is asked
        // so that a message between two showings is not reported.
        if (!back || back->Get<UIRect>()->CalculateFinalAlpha() <= 0) continue;
        Node* banners = UIManager::Alarm()->GetNode()->Find("WarpRush");
        // Without a WarpRush node the condition is false at once and no banner is compared.
        // Otherwise each child is one banner, judged by its Out node under the same rules as the
        // message: there, active and not fully faded.
        for (int i = 0; banners && i < banners->ChildCount(); ++i) {
            Node* out = banners->Child(i)->Find("Out");
            if (!out || !out->IsActive() || out->Get<UIRect>()->CalculateFinalAlpha() <= 0) continue;
            if (ScreenBox(*back).Overlaps(ScreenBox(*out))) overlaps += Concat(" '", message->Text, "'");
        }
    }
    return overlaps;
}

/// The state of the warp rush's switch on the music, and how loud the music is with it.
std::pair<std::string, float> RushMusic() {
    // The pair tells three cases apart: no music at all gives an empty state and loudness 0, music
    // without the switch gives an empty state and its loudness, and music with the switch gives
    // the switch's value too.
    const SoundEventInstance* music = SoundManager::GetSoundInstance(BgmManager::Instance()->PlayingInstance());
    if (!music) return {};
    // The switch is looked for on the scene's emitters, not on the music's instance, and the first
    // emitter that carries a WarpRush entry decides the state.
    for (const SoundEmitter* emitter : Scene::FindAll<SoundEmitter>())
        if (const auto found = emitter->Switches.find("WarpRush"); found != emitter->Switches.end())
            return {found->second, Audio::Loudness(music->PlayingId())};
    return {"", Audio::Loudness(music->PlayingId())};
}

/// Where a marker's round and its metres lie on the screen, while it shows.
std::optional<Box2> MarkerBox(PointTargetWidget& marker) {
    // The marker must have a node with a UIRect. Its portrait is the least that makes a box; a
    // marker that is inactive, fully faded or without a portrait has none.
    Node& node = *marker.GetNode();
    const Node* portrait = node.Find("Portrait");
    if (!node.IsActive() || !portrait || node.Get<UIRect>()->CalculateFinalAlpha() <= 0) return std::nullopt;
    Box2 box = ScreenBox(*portrait);
    // The metres widen the box only while they are active, so a marker that hides its distance
    // takes up no more room than its portrait.
    if (const Node* distance = node.Find("Distance"); distance && distance->IsActive())
        box = box.Joined(ScreenBox(*distance));
    return box;
}

/// Each pair of markers that stand over one another, and each whose bar lies over its metres, as a text.
std::string MarkersOverEachOther() {
    std::string overlaps;
    const std::vector<PointTargetWidget*> markers = Scene::FindAll<PointTargetWidget>();
    // Starting j after i compares each pair once and no marker with itself: of three markers, 0
    // with 1, 0 with 2, then 1 with 2.
    for (std::size_t i = 0; i < markers.size(); ++i)
        for (std::size_t j = i + 1; j < markers.size(); ++j) {
            const std::optional<Box2> one = MarkerBox(*markers[i]);
            const std::optional<Box2> other = MarkerBox(*markers[j]);
            // Both boxes must exist first: a marker that does not show has no box and cannot stand
            // in another's way. The text gives both upper limits' counterparts, the Min corners,
            // so that a failure tells where on the screen the two met.
            if (one && other && one->Overlaps(*other))
                overlaps += Concat(" '", markers[i]->Key(), "' at ", one->Min.x, ",", one->Min.y, " and '",
                                   markers[j]->Key(), "' at ", other->Min.x, ",", other->Min.y);
        }
    // Nor does a marker's bar of what is left cross its own metres.
    for (PointTargetWidget* marker : markers) {
        // The bar is checked apart from the pairs above because MarkerBox joins only the portrait
        // and the metres. Here MarkerBox serves just to ask whether the marker shows; the overlap
        // is measured between gauge and metres themselves.
        Node* gauge = marker->GetNode()->Find("Gauge");
        Node* metres = marker->GetNode()->Find("Distance");
        if (MarkerBox(*marker) && gauge && gauge->IsActive() && metres && metres->IsActive() &&
            ScreenBox(*gauge).Overlaps(ScreenBox(*metres)))
            overlaps += Concat(" '", marker->Key(), "' its bar over its metres");
    }
    return overlaps;
}

/// The depth of the panel that draws the widget.
int PanelDepth(std::string_view widget, Player& player) {
    // WaitFor comes first, so the widget is there before its panel is looked up. Depths are only
    // compared with each other: the panel with the lesser one is drawn underneath.
    return UIPanel::Find(&player.WaitFor(widget))->GetDepth();
}

} // namespace

// The journey plays the server's part by pushing messages into the world and then reads what the
// client makes of them on the screen, in its systems and in the sounds it posts. The steps build
// on one another: the accelerator pushed as rift-1 is the one whose phases, end and reward follow.
JOURNEY(online_warp_rush) {
    Online::OnlineWorld world(Online::Fixture::Named("warp_rush"));
    world.ServeDuringFrames();
    // Filled by the listener below through a reference. It is declared before the owner, so it is
    // destroyed after it.
    std::vector<std::string> heard;
    const Owner listening;
    // The listener is added before the player reaches the island, so that sounds posted on arrival
    // are caught too. Nothing is ever removed from the list: hears() stays true once a sound has
    // come, and cannot tell a second playing from the first.
    Audio::Posted().Add(&listening, [&](std::string_view event) { heard.emplace_back(event); });
    const auto hears = [&](std::string_view sound) { return std::ranges::find(heard, sound) != heard.end(); };
    Road::ReachOnlineIsland(player, world);

    player.Step("surviving the warp rush");
    // The day has to be known before the banner's name is built, since that name contains the
    // number of days that DaysPassed returns.
    player.WaitUntil("a day of the island to have passed",
                     [] { return WarpRushSystem::Instance()->DaysPassed() >= 1; });
    const std::string day =
        Concat("WarpRush/'", L10N::T::_("생존 {0}일 차", WarpRushSystem::Instance()->DaysPassed()), "'");
    player.WaitFor(day);
    player.Wait(0.5);
    player.Look("survival day");
    player.WaitUntilGone(day, 10);

    player.Step("the rush's music, turned to its first day");
    player.WaitUntil("the warp rush's music", [&] { return hears("bgm_warp_rush"); }, 20);
    // The posted event only shows that the music was asked for. The switch tells which part of it
    // is chosen, and a loudness above 0 that it can be heard.
    player.WaitUntil(
        "the first day's music heard", [] { return RushMusic().first == "Day1" && RushMusic().second > 0; }, 5);
    // Asked after the rush's music is known to play. As the list goes back to before the arrival,
    // an ordinary island's music that started and stopped in between would be found as well.
    player.Expect(!hears("bgm_island_wilds"), "none of an ordinary island's music");

    player.Step("a fellow member of the rush marked on the map, out of sight");
    // The cast gives null both when there is no indicator yet and when it is of another kind, and
    // the wait goes on. Comparing the tile exactly is sound here, because 430.5 and 300.5 have
    // exact float values.
    player.WaitUntil("the member's marker where the server saw them", [] {
        const auto* marker = dynamic_cast<const MapPlayerIndicator*>(
            MapIndicators::Instance()->GetIndicator("online-wren", Logic::Map::IndicatorType::Player));
        return marker && !marker->CheckReveal && marker->GetTile() == Vector2(430.5f, 300.5f);
    });
    // The marker is looked for again a second later, so one that appears and is then dropped by a
    // later update does not pass.
    player.Wait(1);
    player.Expect(MapIndicators::Instance()->ContainsIndicator("online-wren", Logic::Map::IndicatorType::Player),
                  "the member's marker kept");

    player.Step("gathering stones at the spots the rush names");
    player.WaitUntil("the stones held here",
                     [&] { return player.Read("WarpRushHud/Stones").find("12") != std::string::npos; });
    // The stones have been waited for just above, so the survivors on the same HUD are read at
    // once.
    player.Expect(player.Read("WarpRushHud/Survivors").find("9") != std::string::npos, "nine of fourteen left");
    // The key is made from the kind of stone, so each kind has a card of its own, and its list
    // holds one entry for each spot.
    const auto card = Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection(
        WarpRushSystem::GenerateTodoCollectionKey(Shared::Season2::ResourceType::AlphaStone));
    player.Expect(card && card->ToDoList.size() == 2, "the Alpha stones' card with its two spots worth going to");
    // The Alpha card has been found by now, so the missing Bravo card cannot be explained by cards
    // that have not come yet.
    player.Expect(!Logic::PlayGuide::ToDoListSystem::Instance()->FindCollection(
                      WarpRushSystem::GenerateTodoCollectionKey(Shared::Season2::ResourceType::BravoStone)),
                  "no card for a spot with little left");
    player.Wait(0.5);
    player.Look("warp rush stones and spots");
    // The check and its message call the function separately, with no wait in between, so the
    // message describes the same frame that failed.
    player.Expect(MarkersOverEachOther().empty(), Concat("no marker over another:", MarkersOverEachOther()));

    player.Step("taking part in a warp accelerator");
    // Taken once from the server's clock and used for all the accelerator's times in this journey.
    // The waits along the way therefore come off the later spans: of an intermission until now +
    // 8, at least the 1 and 0.6 seconds waited before it have gone when it is pushed.
    const double now = Connections::Frontend().GetPredictedServerTime();
    using Status = Shared::Accelerator::AcceleratorStatus;
    {
        // The accelerator stands beside the player, waiting for those who take part.
        Messages::AppearArtifact rift{.EntityId = "rift-1",
                                      .EntityType = 6071,
                                      .IsAlive = true,
                                      .Tile = PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, -2),
                                      .Size = {2, 2}};
        // This replaces the whole Display, so the entity's id has to be written into it
        // afterwards, on the next line.
        rift.Display = Yaml::BlueprintDict::GetDefaultDisplay("warp_accelerator");
        // The message carries the id three times, on itself, in its display and in its states, and
        // all three name the same entity.
        rift.Display.EntityId = rift.States.EntityId = "rift-1";
        rift.States.BuildingState = Shared::Building::BuildingState::Completed;
        // The player is listed among the participants, which makes this accelerator one that the
        // player takes part in. The wait lasts 20 seconds from now.
        rift.States.Warpaccelerator = Messages::WarpAccelerator{.Status = Status::Waiting,
                                                                .StatusSince = now,
                                                                .StatusUntil = now + 20,
                                                                .Participants = std::vector{GameManager::PlayerId}};
        world.Push(rift);
    }
    // In the frames after the push the artifact, its component or its timer may still be missing,
    // so each is tested before the next is asked. A timer that exists but stands still does not
    // count either.
    player.WaitUntil("the accelerator's wait over it", [] {
        const auto* rift = ArtifactManager::Instance()->Find("rift-1");
        const auto* part = rift ? rift->GetArtifactComponent<WarpAccelerator>() : nullptr;
        return part && part->WaitTimer() && !part->WaitTimer()->IsStop;
    });
    player.Wait(1);
    player.Look("warp accelerator waiting");
    // Makes the later states of rift-1, in which only the status, its times and the phase change.
    // Wave 2 of 4, the 6 animals left and the player's part in it stay the same; the 6 is what the
    // panel is read for further down.
    const auto accelerator = [&](Shared::Accelerator::AcceleratorStatus status, double since, double until, int phase) {
        return Messages::WarpAcceleratorInfo{.EntityId = "rift-1",
                                             .Tile = {460, 295},
                                             .Warpaccelerator = {.Status = status,
                                                                 .StatusSince = since,
                                                                 .StatusUntil = until,
                                                                 .CurrentPhase = phase,
                                                                 .CurrentWave = 2,
                                                                 .CurrentMaxWave = 4,
                                                                 .RemainAnimals = 6,
                                                                 .Participants = std::vector{GameManager::PlayerId}}};
    };
    // The phase is shown as already under way: it began 30 seconds before now and ends 150 after,
    // a span of 180 seconds.
    world.Push(Messages::WarpAcceleratorsInRegion{
        .Warpaccelerators = std::vector{accelerator(Status::Processing, now - 30, now + 150, 1)}});
    player.WaitFor("WarpAcceleratorHud/Panel/Phase");
    player.WaitUntil("the phase's start heard", [&] { return hears("ui_warpaccelerator_start"); });
    player.Wait(0.6);
    // The ring floating over the accelerator hangs in the world, under the minimap; a notice keeps clear of the rush's
    // banners.
    player.Expect(PanelDepth("WarpAcceleratorHud/Over", player) < PanelDepth("MinimapGroup/Frame", player),
                  "the accelerator's ring under the minimap");
    player.Expect(NoticesOverBanners().empty(), Concat("no notice over a banner of the rush:", NoticesOverBanners()));
    player.Look("warp accelerator phase");
    // Neither the panel nor a marker's distance stands over what the HUD shows above them.
    const Box2 panel = ScreenBox(player.WaitFor("WarpAcceleratorHud/Panel"));
    player.Expect(!panel.Overlaps(ScreenBox(player.WaitFor("MinimapGroup/Frame/Bottom"))),
                  "the accelerator's panel clear of the day under the minimap");
    const Box2 survivors = ScreenBox(player.WaitFor("WarpRushHud/Survivors"));
    // A part counts as soon as it is active, even when it is faded out, so this is stricter than
    // MarkerBox. Portrait and metres are tested one by one, and the message says which of them
    // touched the bar.
    for (const PointTargetWidget* marker : Scene::FindAll<PointTargetWidget>())
        for (const char* part : {"Portrait", "Distance"})
            if (const Node* node = marker->GetNode()->Find(part); node && node->IsActive())
                player.Expect(!ScreenBox(*node).Overlaps(survivors),
                              Concat("a marker's ", part, " at ", ScreenBox(*node).Min.x, ",", ScreenBox(*node).Min.y,
                                     " clear of the survivors' bar"));
    // The list may hold empty places, and buttons that are not shown now keep their nodes. Both
    // are left out, since only a button that the player can see may be covered by the panel.
    for (const auto& button : Road::ContextBar().GetNode()->GetInChildren<ContextActionButtonsBase>()->Buttons())
        if (button && button->IsShown() && button->GetNode()->IsActive())
            player.Expect(!panel.Overlaps(ScreenBox(*button->GetNode())),
                          Concat("the accelerator's panel clear of the action button ", button->GetNode()->Path()));
    player.Expect(player.Read("WarpAcceleratorHud/Panel/Phase/Animals").find("6") != std::string::npos,
                  "six animals left");
    // A single accelerator is pushed this time, not the region's list; the client finds the one it
    // means by its id.
    world.Push(accelerator(Status::Intermission, now, now + 8, 2));
    player.WaitFor("WarpAcceleratorHud/Panel/Wait");
    player.WaitUntil("the phase's end heard", [&] { return hears("ui_warpaccelerator_end"); });
    // The limit of 10 seconds is longer than the 8 that the intermission lasts, so the countdown
    // before its end falls within the wait.
    player.WaitUntil("the countdown to the next phase", [&] { return hears("ui_warpaccelerator_countdown"); }, 10);
    player.Look("warp accelerator intermission");
    // The end carries phase 3, the one that would have come next. The reward further down reads 2
    // from it, the last phase that was completed.
    world.Push(accelerator(Status::End, now, now + 60, 3));
    player.WaitUntil("the accelerator finished", [&] { return hears("ui_warpaccelerator_finish"); });
    player.WaitUntilGone("WarpAcceleratorHud/Panel/Wait");

    player.Step("collecting the accelerator's reward");
    // Another that the player ended earlier elsewhere comes first in the list, and one still runs: the reward names
    // none, and is for the last that ended with the player.
    Messages::WarpAcceleratorInfo earlier = accelerator(Status::End, now - 600, now - 300, 6);
    // The helper always makes rift-1, so the copy gets its own id and tile; with the same id it
    // would stand for the same accelerator.
    earlier.EntityId = "rift-0";
    earlier.Tile = {120, 80};
    Messages::WarpAcceleratorInfo running = accelerator(Status::Processing, now, now + 150, 1);
    running.EntityId = "rift-2";
    running.Tile = {200, 90};
    // The one that the reward is for stands in the middle, between the one that ended at now - 300
    // and the one still running. Taking simply the first or the last of the list would pick the
    // wrong one.
    world.Push(Messages::WarpAcceleratorsInRegion{
        .Warpaccelerators = std::vector{earlier, accelerator(Status::End, now, now + 60, 3), running}});
    Messages::Rewarded rewarded;
    rewarded.Effect = Messages::WarpAccelerationRewardsEffect{};
    rewarded.Reward.Exp = 40;
    world.Push(rewarded);
    const Node& reward = player.WaitFor("ReceiveRewardsPopup/Accelerator/Phase");
    // The whole text is compared, not searched, so 12 would not pass for 2. The three accelerators
    // carry the phases 6, 3 and 1, which makes a mix-up show in this number: phase 3 at the end
    // means that 2 was reached.
    player.Expect(player.Read("ReceiveRewardsPopup/Accelerator/Phase") == "2", "the second phase reached");
    player.Wait(0.5);
    // The banner of the finish may still be playing: it stands under the popup that asks for a click.
    const auto depthOf = [](const Node& node) { return node.GetInParents<UIPanel>()->GetDepth(); };
    // The banner and the popup lie in different panels. For each, the nearest panel among its
    // parents gives the depth, and the banner's must be the lesser.
    const Node* banner = player.Find("AlarmGroup/Accelerator");
    player.Expect(banner && depthOf(*banner) < depthOf(reward), "the finish's banner drawn under the reward's popup");
    player.Look("warp accelerator reward");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Footer/Confirm");
    // An empty list takes the accelerators away again, so that their panel does not stand in the
    // steps that follow.
    world.Push(Messages::WarpAcceleratorsInRegion{});

    player.Step("the rush's banners queued at once from the developer console take their turns");
    Road::ShowDeveloperBar(player);
    player.Click("DevelopmentGroup/Console");
    player.WaitFor("DevelopmentConsoleGroup/Window/Input");
    // The text goes to the console's input, which is why its window was waited for. The same
    // button that opened the console closes it afterwards, before the banners are looked for.
    player.Type("rush_alarms");
    player.Press(KeyCode::Return);
    player.Click("DevelopmentGroup/Console");
    player.WaitUntilGone("DevelopmentConsoleGroup/Window/Input");
    // Builds the path of a banner from its text, since a banner is found by what it says. The
    // values fill the places in the text: with 1 for {0}, the day's banner is the one for day 1,
    // in the language that L10N gives.
    const auto bannerOf = [](const char* source, auto... values) {
        return Concat("WarpRush/'", L10N::T::_(source, values...), "'");
    };
    const std::string newDay = bannerOf("생존 {0}일 차", WarpRushSystem::Instance()->DaysPassed());
    const std::string phase = bannerOf("새로운 국면에 접어들었습니다");
    // Which of the two texts the sun's banner shows depends on the hour, so the expected one is
    // chosen by whether the sun is up at this moment.
    const std::string sun = bannerOf(TimeGauge::IsSunUp() ? "낮이 밝았습니다" : "밤이 찾아왔습니다");
    player.WaitFor(newDay);
    // All three were queued by one command. If they were shown together, or in another order, one
    // of the later two would be found here.
    player.Expect(!player.Find(phase) && !player.Find(sun), "the others waiting while the day's banner shows");
    player.WaitUntilGone(newDay, 10);
    player.WaitFor(phase);
    player.Wait(0.5);
    player.Look("warp rush phase banner");
    // The same check one place further on: the day's banner has gone, the phase's shows, and the
    // last must still wait.
    player.Expect(!player.Find(sun), "the sun's banner waiting for the phase's");
    player.WaitUntilGone(phase, 10);
    player.WaitFor(sun);
    player.WaitUntilGone(sun, 10);

    player.Step("reaching the end of the rush");
    // Pushed before the finish so that the numbers agree: 14 players less 11 retired leaves 3, and
    // the player then comes third.
    world.Push(
        Messages::S02GameStatus{.StartedAt = 1, .PhaseNumber = 4, .TotalPlayerCount = 14, .RetiredPlayerCount = 11});
    world.Push(Messages::S02GameFinished{.Rank = 3, .Scores = {420, 188, 0}});
    player.WaitFor("WarpRushResultGroup/Card/Exit");
    player.Wait(0.5);
    player.Look("warp rush result");
    player.Expect(player.Read("WarpRushResultGroup").find(L10N::T::_("{0}위", 3)) != std::string::npos, "third place");
    player.Click("WarpRushResultGroup/Card/Exit");
    // The request is waited for, not read at once, because it reaches the world some time after
    // the click.
    player.WaitUntil("the leave asked", [&] { return Heard(world, "S02Leave") == 1; });
    // The server moves the player off the island; this world only hears it.
    if (!WillStay()) player.Quit();
}

// One long walk through the warp rush's screens: the lobby, its queue, the stone exchange, the
// ranking and the shop. Each step begins on the screen where the one before ended, and the package
// and the path of the exchange found midway are used again at the end, so the steps cannot be
// reordered freely.
JOURNEY(online_warp_rush_lobby) {
    Online::OnlineWorld world(Online::Fixture::Named("warp_rush_lobby"));
    world.ServeDuringFrames();
    // The season comes with the welcome.
    Road::ReachOnlineIsland(player, world);

    player.Step("following the season's notice to the warp rush");
    // The notice is found by its text exactly as the world sends it, without L10N, unlike the tabs
    // and buttons below, whose names are translated.
    player.WaitFor("Minor/'A new warp rush season has begun'", 10);
    player.Click("Minor/'A new warp rush season has begun'");
    player.WaitFor("WarpRushGroup/Content/Lobby/Bar/Entry/Enter");
    player.Wait(0.5);
    player.Look("warp rush lobby");
    // Only that something is written there is checked, since the time left depends on when the
    // journey runs.
    player.Expect(!player.Read("WarpRushGroup/Content/Lobby/Bar/Info/LeftDays").empty(), "the season's time left");

    player.Step("reading the help");
    player.Click("WarpRushGroup/Content/Lobby/Bar/Entry/Help");
    player.WaitFor("CardNewsPopup/Controls/Close");
    player.Wait(0.5);
    player.Look("warp rush help");
    player.Click("CardNewsPopup/Controls/Close");
    player.WaitUntilGone("CardNewsPopup/Controls/Close");

    player.Step("joining the expedition with a ticket");
    player.Click("WarpRushGroup/Content/Lobby/Bar/Entry/Enter");
    player.WaitFor("WarpRushGroup/Content/Lobby/Bar/Entry/Queue");
    const std::string queue = player.Read("WarpRushGroup/Content/Lobby/Bar/Entry/Queue");
    // The brackets around the 7 belong to the text's markup and pin the number down: 17 or 70
    // would not match.
    player.Expect(queue.find(">7<") != std::string::npos && queue.find("/30") != std::string::npos,
                  "seven of thirty waiting");
    // The button that joined the queue is the one that leaves it, and only its label changes.
    player.Expect(player.Read("WarpRushGroup/Content/Lobby/Bar/Entry/Enter").find(L10N::T::_("등록 취소")) !=
                      std::string::npos,
                  "the button to cancel");
    player.Wait(0.5);
    player.Look("warp rush queued");

    player.Step("cancelling from the to-do card");
    // Closing the screen does not leave the queue. Its card on the to-do list stays and offers the
    // way out that this step tries.
    player.Click("WarpRushGroup/Title/Close");
    player.WaitUntilGone("WarpRushGroup/Content/Lobby");
    if (player.IsMobile()) Road::CloseMenu(player);
    // A new card opens by itself; a tap on its icon would fold it.
    if (!player.Find("ToDoListGroup/Column/Detail/Button")) player.Click("ToDoListGroup/Column/Icons/Icon");
    player.WaitFor("ToDoListGroup/Column/Detail/Button");
    player.Wait(0.5);
    player.Look("warp rush queue card");
    player.Click("ToDoListGroup/Column/Detail/Button");
    // The client's own state is waited for first; the count of requests after it then shows that
    // one tap sent one request.
    player.WaitUntil("the queue left", [] { return !WarpRushSystem::Instance()->IsInEntreeQueue(); });
    player.WaitUntilGone("ToDoListGroup/Column/Detail/Button");
    player.Expect(Heard(world, "S02DequeueEntree") == 1, "one request to leave the queue");

    player.Step("reading the stone exchange");
    // The screen was closed in the step before. This notice leads back to it through its Uri, and
    // is given 30 seconds so that it is still there to be clicked.
    world.Push(Messages::AlarmNotify{.Key = Shared::AlarmNotify::AlarmNotify::Default,
                                     .Text = "The warp rush awaits",
                                     .Icon = "icon_warprush_lobby",
                                     .Duration = 30,
                                     .Uri = "ui://WarpRush"});
    player.Click("Minor/'The warp rush awaits'");
    player.Click(Concat("WarpRushGroup/Content/Tabs/'", L10N::T::_("워프 스톤 교환"), "'"));
    player.WaitFor("WarpRushGroup/Content/Rewards/Body/List");
    player.WaitUntil("the track's level", [&] {
        return player.Read("WarpRushGroup/Content/Rewards/Bottom/Level").find("2") != std::string::npos;
    });
    player.Wait(0.5);
    // The paid track's package is for sale, and not yet bought: the track points to the shop.
    player.WaitFor("WarpRushGroup/Content/Rewards/Body/Header/Paid/Shop");
    player.Look("warp rush exchange");
    player.Click("WarpRushGroup/Content/Rewards/Bottom/Buttons/List");
    player.WaitFor("WarpRushRewardListPopup/Content/List");
    player.Wait(0.5);
    player.Look("warp rush exchange rewards");
    player.Click("WarpRushRewardListPopup/Content/Ok");
    player.WaitUntilGone("WarpRushRewardListPopup/Content/List");

    player.Step("a paid reward of the package not yet bought, which says where to buy it");
    const std::string rewards = "WarpRushGroup/Content/Rewards";
    player.Expect(player.Read(Concat(rewards, "/Bottom/Count")).find("7") != std::string::npos,
                  "seven of the level's ten stones");
    const std::string paid = Concat(rewards, "/Body/List/View/Row/Paid");
    // The lock has to show before the tap, since the tap is meant to meet a reward that cannot be
    // taken yet.
    player.WaitFor(Concat(paid, "/Lock"));
    player.Click(paid);
    player.WaitFor("WidgetTooltipControl");
    // The package is checked before its title is used, first in the hint here and again in the
    // shop's heading in the last step.
    const auto* package = WarpRushSystem::Instance()->GetCashRewardCommodity();
    player.Expect(package != nullptr, "the shop knows the package");
    const std::string hint = L10N::T::_("상점에서 {0:을} 구매하신 후 획득 할 수 있어요", package->Title());
    // Read without a path takes in the whole screen, so the hint is found wherever the tooltip
    // places it.
    player.WaitUntil("the shop's hint", [&] { return player.Read().find(hint) != std::string::npos; });
    player.Look("warp rush paid reward locked");
    player.Expect(Heard(world, "AcceptSubPurchase") == 0, "nothing claimed");

    player.Step("the Bravo stones' track");
    player.Click(Concat(rewards, "/SubTabs/'", L10N::T::_("브라보"), "'"));
    // Both tracks use the same Count, which still shows Alpha's 7 right after the click. Waiting
    // for the 3 makes sure that Bravo's track is drawn before the box's name is read.
    player.WaitUntil("Bravo's count",
                     [&] { return player.Read(Concat(rewards, "/Bottom/Count")).find("3") != std::string::npos; });
    player.Expect(player.Read(Concat(rewards, "/Bottom/Level"))
                          .find(WarpRushSystem::GetBoxName(WarpRushSystem::Stone::BravoStone)) != std::string::npos,
                  "the Bravo box named");
    player.Look("warp rush bravo track");

    // The screen asks the server which leagues have been rewarded each time it opens: twice so far.
    player.Step("claiming the finished league's reward");
    {
        // The league that the ranking opens on, whose ranking the gateway refuses, says that it did not come, not that
        // nobody ranks in it.
        constexpr std::string_view SecondTide = "/ranking/warp_rush_season_player_best/online-robin?rev=second_tide";
        // The fixture is loaded a second time to have the original reply at hand. The pointer
        // below leads into it, so it must live until the reply is put back at the end of this
        // block.
        const Online::Fixture fixture = Online::Fixture::Named("warp_rush_lobby");
        const JsonValue* ranking = fixture.Web.Find(SecondTide);
        player.Expect(ranking != nullptr, "the second tide's ranking in the fixture");
        // The reply now asks for the rev "another", while the request carries second_tide, so it
        // does not fit. It has to be in place before the tab is clicked, as the click is what asks
        // for the ranking.
        world.SetWeb(std::string(SecondTide), JsonValue::Parse(R"({"when": {"rev": "another"}, "reply": {}})"));
        player.Click(Concat("WarpRushGroup/Content/Tabs/'", L10N::T::_("랭킹"), "'"));
        player.WaitFor("WarpRushGroup/Content/Ranking/Body/List");
        const std::string failed = L10N::T::_("순위를 불러오지 못했습니다. 잠시 후 다시 시도해 주세요.");
        // The text is read only once the None node is there, and it must be the one for a failed
        // request: the node alone would not tell it from an empty ranking.
        player.WaitUntil("the league's ranking told as not come", [&] {
            return player.Find("WarpRushGroup/Content/Ranking/Body/None") &&
                   player.Read("WarpRushGroup/Content/Ranking/Body/None").find(failed) != std::string::npos;
        });
        player.Look("warp rush ranking not loaded");
        // Puts the true ranking back, so that a later request for this league is answered again.
        // The steps after this block count on an unchanged world.
        world.SetWeb(std::string(SecondTide), *ranking);
    }
    player.Click(Concat("WarpRushGroup/Content/Ranking/Leagues/'", L10N::T::_("첫 물때"), "'"));
    player.WaitFor("WarpRushGroup/Content/Ranking/Body/Mine");
    player.WaitFor("WarpRushGroup/Content/Ranking/Body/Bottom/Claim");
    // The bracket is the end of a tag that belongs to the name. Had the name been taken for
    // markup, the tag would have been swallowed and only Mallory would be left.
    player.Expect(player.Read("WarpRushGroup/Content/Ranking/Body/List").find("b]Mallory") != std::string::npos,
                  "another player's name as it was written, not as markup");
    // The row that showed the player at the top of the other league shows Mallory now, without the player's line.
    player.Expect(std::ranges::none_of(
                      player.Find("WarpRushGroup/Content/Ranking/Body/List")->GetAllInChildren<WarpRushRankingItem>(),
                      [](const WarpRushRankingItem* row) {
                          // Rows that are switched off may still carry the mark from an earlier
                          // use and are left out. Of a row that shows, the separator's own switch
                          // is asked.
                          return row->GetNode()->IsActive() && row->GetNode()->Find("Separator")->IsActiveSelf();
                      }),
                  "no other player's row marked as the player's");
    player.Wait(0.5);
    player.Look("warp rush finished league");
    player.Click("WarpRushGroup/Content/Ranking/Body/Bottom/Claim");
    // The button stays after the claim and changes its label, so the label is what tells that the
    // claim went through; the count below then rules out a second request.
    player.WaitUntil("the claim taken", [&] {
        return player.Read("WarpRushGroup/Content/Ranking/Body/Bottom/Claim").find(L10N::T::_("보상 수령 완료")) !=
               std::string::npos;
    });
    player.Expect(Heard(world, "S02GetRankReward") == 1, "one claim");
    player.Look("warp rush reward taken");

    player.Step("reading the leagues' rewards");
    player.Click("WarpRushGroup/Content/Ranking/Rewards");
    player.WaitFor("WarpRushRankingRewardPopup/Content/List");
    player.Wait(0.5);
    player.Look("warp rush ranking rewards");
    player.Click("WarpRushRankingRewardPopup/Close");
    player.WaitUntilGone("WarpRushRankingRewardPopup/Content/List");

    // The shop takes the warp rush's place: closing it goes back to the island.
    player.Step("the package's way to the shop");
    player.Click(Concat("WarpRushGroup/Content/Tabs/'", L10N::T::_("워프 스톤 교환"), "'"));
    player.Click(Concat(rewards, "/Body/Header/Paid/Shop"));
    // The popup must be there before its heading is read, and the heading must name this package:
    // the way from the exchange leads to its offer, not just to the shop.
    player.WaitUntil("the package offered", [&] {
        return player.Find("ShopBuyConfirmPopup/Footer/Cancel") &&
               player.Read("ShopBuyConfirmPopup/Heading").find(package->Title()) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("warp rush package in the shop");
    player.Click("ShopBuyConfirmPopup/Footer/Cancel");
    player.WaitUntilGone("ShopBuyConfirmPopup/Footer/Cancel");
    // Checked after the popup has closed, so that a purchase sent by Cancel would have been
    // counted.
    player.Expect(world.TimesHeard("PurchaseCommodity") == 0, "nothing bought");
    player.Click("ShopGroup/Title/Close");
    player.WaitUntilGone("ShopGroup/Title/Close");
    if (!WillStay()) Road::QuitFromMenu(player);
}

// A player who bought the season's paid package takes the gift of a level that the Alpha stones reached: the row's
// paid reward glitters without a lock, a tap accepts that level's part of the package and shows what it held, and the
// reward is marked as taken.
JOURNEY(online_warp_rush_paid) {
    Online::OnlineWorld world(Online::Fixture::Named("warp_rush_paid"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the stone exchange of a player who bought the package");
    player.WaitFor("Minor/'A new warp rush season has begun'", 10);
    player.Click("Minor/'A new warp rush season has begun'");
    player.Click(Concat("WarpRushGroup/Content/Tabs/'", L10N::T::_("워프 스톤 교환"), "'"));
    const std::string rewards = "WarpRushGroup/Content/Rewards";
    player.WaitUntil("the track's level",
                     [&] { return player.Read(Concat(rewards, "/Bottom/Level")).find("2") != std::string::npos; });
    const std::string paid = Concat(rewards, "/Body/List/View/Row/Paid");
    // The glow is waited for first. It shows that the row is drawn in its bought state, so the
    // missing lock and the missing way to the shop below are not just widgets that have yet to
    // appear.
    player.WaitFor(Concat(paid, "/Glow"));
    player.Expect(!player.Find(Concat(paid, "/Lock")), "no lock on a bought package's reward");
    player.Expect(!player.Find(Concat(rewards, "/Body/Header/Paid/Shop")), "no way to the shop once bought");
    player.Wait(0.5);
    player.Look("warp rush paid reward ready");

    player.Step("taking the first level's gift");
    player.Click(paid);
    // The grant is counted, not the request, so the wait ends only when the world has accepted the
    // claim. The count is used again at the end of the journey.
    player.WaitUntil("the gift accepted", [&] { return world.TimesGranted("AcceptPurchase") == 1; });
    player.WaitFor("ReceiveRewardsPopup/Footer/Confirm");
    // The expected title comes from the client's own function, called for the Alpha stones, so the
    // check holds in any language.
    const std::string title = WarpRushSystem::GetDeliveryMessage(true, WarpRushSystem::Stone::AlphaStone);
    player.Expect(player.Read("ReceiveRewardsPopup").find(title) != std::string::npos, Concat("titled ", title));
    player.Wait(0.5);
    player.Look("warp rush paid reward received");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitFor(Concat(paid, "/Checked"));
    // The mark on the row and the item in the bag are waited for separately, since one does not
    // prove the other.
    player.WaitUntil("the gift's rope in the bag", [] {
        return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                                   [](const auto& item) { return item->Id == "rope-30"; });
    });
    player.Click(paid);
    player.WaitFor("WidgetTooltipControl");
    // The tooltip has been waited for, so the second tap has been dealt with by now, and a count
    // that is still 1 means it claimed nothing.
    player.Expect(world.TimesGranted("AcceptPurchase") == 1,
                  "a taken gift answers with its tooltip, not a second claim");
    player.Look("warp rush paid reward taken");
}

// Drives one punching machine through its three uses: asking for its boards, receiving new boards
// unasked, and punching. The boards' screen is closed after each, so that its next appearance
// comes from the step being tried.
JOURNEY(online_punching) {
    Online::OnlineWorld world(Online::Fixture::Named("punching"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("asking a punching machine for its boards");
    // The reference is kept for the whole journey, as the machine is chosen again twice for the
    // punch.
    const Artifact& machine = StructureRing::PushBeside(player, world, "punch-1", 6070, "punching_machine", {1, 1});
    StructureRing::Choose(player, machine, Shared::System::Interaction::ViewPunchRanking, "punching ring");
    player.WaitFor("PunchingLeaderboardGroup/Content/Board/List");
    // The server answers with the boards of that very machine; another's would be refused, and the boards stay empty.
    player.WaitUntil("the player's recent punch", [&] {
        return player.Read("PunchingLeaderboardGroup/Content/Board/List").find("Robin") != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("punching recent");

    player.Step("the island's and everyone's best");
    player.Click(Concat("PunchingLeaderboardGroup/Content/Tabs/'", L10N::T::_("섬"), "'"));
    // The tabs share one List, which is there already, so the wait is for a name on the new board
    // and not for the widget.
    player.WaitUntil("the island's best, ranked", [&] {
        return player.Read("PunchingLeaderboardGroup/Content/Board/List").find("Ash") != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("punching island best");
    player.Click(Concat("PunchingLeaderboardGroup/Content/Tabs/'", L10N::T::_("전체"), "'"));
    player.Wait(0.5);
    player.Look("punching everyone");
    player.Click("PunchingLeaderboardGroup/Title/Close");
    player.WaitUntilGone("PunchingLeaderboardGroup/Content/Board");

    player.Step("new boards bring the screen back");
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Two players share the best damage of 1200, and the earlier punch, at now - 300, is listed
    // before the one at now - 60. The 860 comes last although it is the oldest, so damage goes
    // before time.
    const Messages::Leaderboard best{.Contents = {{.UserId = "online-wren", .At = now - 300, .Damage = 1200},
                                                  {.UserId = "online-robin", .At = now - 60, .Damage = 1200},
                                                  {.UserId = "online-ash", .At = now - 9000, .Damage = 860}}};
    const Messages::PunchMachineLeaderboards boards{
        .RegionRecentLeaderboard = {.Contents = {{.UserId = "online-robin", .At = now - 60, .Damage = 1200}}},
        .RegionTotalLeaderboard = best,
        .GlobalLeaderboard = best,
        .MyScore = Messages::LeaderboardContent{.UserId = "online-robin", .At = now - 60, .Damage = 1200}};
    // Nothing was asked for here: the screen was closed just before, and the arrival of the boards
    // alone must open it again.
    world.Push(boards);
    player.WaitFor("PunchingLeaderboardGroup/Content/Board/List", 5);
    player.Click("PunchingLeaderboardGroup/Title/Close");
    player.WaitUntilGone("PunchingLeaderboardGroup/Content/Board");

    player.Step("putting stones in and landing a punch");
    StructureRing::Choose(player, machine, Shared::System::Interaction::OnePunch, "punching ring");
    player.WaitFor("PunchingGameGroup/Card/Challenge");
    player.Expect(player.Read("PunchingGameGroup/Card/Price").find("100") != std::string::npos, "the price of a punch");
    player.Look("punching challenge");
    player.Click("PunchingGameGroup/Card/Cancel");
    player.WaitUntilGone("PunchingGameGroup/Card");
    // Calling the challenge off is tried before the real punch, while the count of punches can
    // still be expected to be 0.
    player.Expect(Heard(world, "UseBattleAction") == 0, "no punch when the challenge is called off");
    StructureRing::Choose(player, machine, Shared::System::Interaction::OnePunch, "punching ring");
    player.Click("PunchingGameGroup/Card/Challenge");
    player.WaitUntilGone("PunchingGameGroup/Card");
    // The server takes the punch on this machine and sends the boards with it.
    player.WaitUntil("the punch's score on the boards", [&] {
        return player.Read("PunchingLeaderboardGroup/Content/Board/List").find("1500") != std::string::npos;
    });
    // The punch opens a battle that the client must leave by itself; exactly one request to do so
    // is expected.
    player.WaitUntil("the battle left once the punch has landed", [&] { return Heard(world, "ExitBattle") == 1; });
    player.Wait(0.5);
    player.Look("punching scored");
    player.Click("PunchingLeaderboardGroup/Title/Close");
    player.WaitUntilGone("PunchingLeaderboardGroup/Content/Board");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
