// Sailing against the online test world: at a harbour the sea chart opens, is dragged along its sea areas, a town
// island's and an archipelago's routes are read, an island's discoveries and its islands' missions are looked at, and
// the player sets sail; the server moves the player to that island, and the chart then lists it among the sea areas
// explored lately. A party member takes the leader's shared chart at the harbour, with the leader's note over it.
#include "actors/animals/AnimalManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/islands/RegionTemplates.h"
#include "data/pets/Animals.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/party/PartySystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/players/Entities.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/InfoTooltip.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/popups/tooltips/RouteInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/archipelago/Archipelago.h"
#include "ui/screens/archipelago/ArchipelagoDiscoveryInfos.h"
#include "ui/screens/archipelago/DiscoveryInfo.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/map/balloons/BalloonContainer.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/screens/map/sailing/RecentlyVisit.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/map/sailing/UnstableRoutesViewer.h"
#include "ui/screens/map/sailing/WorldRoutesViewer.h"
#include "ui/screens/map/sailing/WorldRoutesViewerShadow.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISpriteManager.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <tuple>

namespace Tarvish::Testing {

namespace {

using Interaction = InteractionData::Interaction;
using L10N::T::_;

// The structure type ChooseAtHarbour gives the harbour it pushes. All the journeys here go through
// that helper, so they all touch a harbour of this one type.
constexpr uint16_t HarbourType = 6063;

// Looks the chart's group up anew at each call, so predicates run over many frames can call it
// without holding a pointer of their own. The result is dereferenced without a check: call it only
// where the interface already has its ExploreGroup, whether open or closed.
ExploreGroup& Sailing() {
    return *UIManager::FindScript<ExploreGroup>();
}

// The route part sits on the same node as the InfoTooltip. Null comes back while the tooltip is
// missing, carries no route, or either of the two is not visible, so a wait for a non-null answer
// is a wait for a route really on screen. Hiding the InfoTooltip makes the answer null again.
RouteInfoTooltip* ShownRoute() {
    auto* tooltip = UIManager::Popup()->FindTooltip<InfoTooltip>();
    auto* route = tooltip ? tooltip->GetNode()->Get<RouteInfoTooltip>() : nullptr;
    return route && route->IsVisible && tooltip->IsVisible() ? route : nullptr;
}

/// The harbour, touched, and that sailing entry of its ring chosen.
void TouchHarbour(Player& player, Interaction entry) {
    player.Step("boarding at the harbour");
    // Found by the entity id ChooseAtHarbour pushes it under. The lookup is followed without a
    // check, so the harbour must have appeared before this is called; the caller waits for that.
    const Node* harbour = ArtifactManager::Instance()->Find("harbour")->GetNode();
    // The place is projected once and used for both the hover and the click, so the camera and the
    // player have to be at rest by now. The second's pause in ChooseAtHarbour comes before this
    // for that reason.
    const Vector2 onScreen(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(harbour)));
    // With a mouse the pointer first moves over the harbour with no button down and rests there,
    // as a real one would; a touch screen has no hover, so a mobile player goes straight to the
    // tap.
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
    player.WaitUntil("the harbour's sailing entry", [entry] { return Ring::Entry(entry) != nullptr; });
    // The entry's centre is read only after this pause, so a ring still moving into place does not
    // leave the click at an old position.
    player.Wait(0.6);
    player.Look("harbour_ring");
    player.ClickAt(Player::CenterOf(*Ring::Entry(entry)->GetNode()));
}

/// A harbour beside the player, touched, and that sailing entry of its ring chosen.
void ChooseAtHarbour(Player& player, Online::OnlineWorld& world, Interaction entry) {
    player.Step("a harbour beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // The harbour goes two tiles along one axis and one along the other from where the player
    // stands: from tile (30, 40) it is put on (32, 41). Taking the player's own tile makes the
    // helper work on whichever island the journey has reached.
    world.Push(Ring::Structure("harbour", HarbourType, "harbour", here + Point2(2, 1)));
    // The push is a server message, so the structure exists only some frames later. When a harbour
    // of that id already stands there, as at a second boarding on the same island, this passes at
    // once.
    player.WaitUntil("the harbour", [] { return ArtifactManager::Instance()->Find("harbour") != nullptr; });
    player.Wait(1);
    TouchHarbour(player, entry);
}

/// A harbour beside the player, touched, and its sailing entry chosen.
void BoardAtHarbour(Player& player, Online::OnlineWorld& world) {
    ChooseAtHarbour(player, world, Interaction::SailingRoutes);
    // Three things have to hold: the group is open, the routes have come, and the stable areas
    // hold at least one region node. The last matters to callers that look for a town right after
    // this, since they would otherwise search an empty chart. Unknown towns count too, so a port
    // without town routes also passes.
    player.WaitUntil("the sea chart with its routes", [] {
        return Sailing().IsOpened() && ExploreSystem::Instance()->HasRoutes() &&
               Sailing().Viewer().World().ExpertStable().Regions().Count() > 0;
    });
    player.Wait(1);
}

// Goes through the nodes on the chart now and returns null when none has that id. Callers ask
// again after the chart is reopened or a town is found instead of keeping the pointer, as the
// nodes may be others by then. Towns yet to be found have an empty id and are not matched by a
// real one.
const ExploreRegionNode* TownNode(const std::string& regionId) {
    for (const ExploreRegionNode* node : Sailing().Viewer().World().ExpertStable().Regions())
        if (node->Route.RegionId == regionId) return node;
    return nullptr;
}

Vector3 NodePlace(const Node& node) {
    return node.Position();
}

/// Waits for the island after a voyage, and steps ashore there.
void ArriveOn(Player& player, const std::string& regionId, std::string_view look) {
    // The steps build on each other: first the landing on the named island, then the local player,
    // whom ChooseAtHarbour needs for its tile, then a second to settle before the picture. On
    // mobile the menu is closed last, so that the next tap reaches the world and not the menu.
    player.Step(Concat("arriving on the island ", regionId));
    Road::LandOn(player, regionId);
    player.WaitUntil("the player standing there", [] { return PlayerBehavior::LocalPlayer() != nullptr; });
    player.Wait(1);
    player.Look(look);
    if (player.IsMobile()) Road::CloseMenu(player);
}

/// The tropical sea area of the chart brought on screen and chosen, which opens its archipelagos' chart.
const Yaml::RegionTemplate* ChooseTropics(Player& player) {
    // Needs the world chart open, and leaves the archipelagos' chart open in its place. The
    // template is handed back because its climate names the same area later, in the list of areas
    // explored lately.
    player.Step("choosing the tropical sea area");
    auto& chart = Sailing().Viewer().World();
    auto& strip = chart.ScrollView();
    const auto* tropics = Yaml::RegionTemplateDict::Get("ri20tr_1");
    // The area is found by role, biome and level, all but the role taken from the template, so the
    // journey does not depend on where along the strip the chart puts it.
    Node* area = chart.GetUnstableRoutesTransform(Shared::Region::Role::Risky, tropics->MajorBiome(), tropics->Level);
    player.Expect(area != nullptr, "a node of the tropical sea area");
    // The predicate also acts: while the area is within 100 pixels of a side or beyond it, the
    // strip is moved by the area's distance from the middle. On a screen 1280 wide, an area at x
    // 1500 moves the offset by 1500 - 640 = 860. The next try measures again, so a move that falls
    // short is made up for.
    player.WaitUntil("the sea area on screen", [&] {
        const Vector2 at = Player::CenterOf(*area);
        if (at.x > 100 && at.x < static_cast<float>(Screen::Width()) - 100) return true;
        strip.MoveTo(strip.CurrentOffset() + (at.x - static_cast<float>(Screen::Width()) / 2), true, true);
        return false;
    });
    player.ClickAt(Player::CenterOf(*area));
    // HasBack tells the two charts apart: it is true once there is a chart to go back to, and the
    // refused sea area in online_sailing is checked by its staying false.
    player.WaitUntil("the archipelago chart", [] { return Sailing().Viewer().HasBack(); });
    player.Wait(1.2);
    return tropics;
}

/// The reef's islands on the first page of the archipelagos' chart, as the server's archipelago lists them, and the
/// route to its first island: its name and the points explored there of all it has.
void ReadTheReefsRoute(Player& player) {
    player.Step("reading the route to an island of the archipelago");
    // Reads the first page, so the archipelago holding trop1 has to be the area's first. Both the
    // player's own chart and a leader's shared one come through here, each after ChooseTropics.
    const auto* page = Sailing().Viewer().Unstable().Pages().Nodes[0]->Get<Archipelago>();
    const auto& islands = page->Nodes();
    // The island is picked by its region id and not by its place in the list, and stays null if
    // the page does not hold it. The check that follows tests for null first, so a missing island
    // fails there with a clear message.
    const UnstableRegionNode* coral = nullptr;
    for (const UnstableRegionNode* node : islands)
        if (node->Route.RegionId == "trop1") coral = node;
    player.Expect(coral != nullptr && !coral->IsLocked, "the reef's first island open");
    player.Expect(islands.Count() == 3 && islands[2]->IsLocked, "the island behind an unfinished one locked");
    player.ClickAt(Player::CenterOf(*coral->GetNode()));
    // The id is compared as well as the visibility, because a route tooltip of some other island
    // left on screen would otherwise pass for this one.
    player.WaitUntil("the island's route tooltip with its explored points", [] {
        auto* route = ShownRoute();
        return route && route->Route().RegionId == "trop1";
    });
    // A second wait and not an immediate check, since the tooltip may be visible before its name
    // and count are filled in. Both texts must stand in the same reading.
    player.WaitUntil("the island's name and explored points", [&] {
        const std::string text = player.Read("InfoTooltip");
        return text.find("Coral Reach") != std::string::npos && text.find("2/6") != std::string::npos;
    });
    player.Wait(0.4);
}

/// On the reef's first island: the world map counts the points explored there of all the island has, and an animal of a
/// kind not yet found on that island is announced as it comes near, while one of a kind found already is not.
void ReadTheReef(Player& player, Online::OnlineWorld& world) {
    player.Step("the reef's points of exploration on the world map");
    player.Click("MinimapGroup/Frame");
    const auto* map = UIManager::FindScript<WorldMapGroup>();
    player.WaitUntil("the world map", [&] { return map && map->IsOpened(); });
    // The warphole and the crater explored, of the three warpholes, the crater and the two rifts there; a crack is
    // no rift.
    player.WaitUntil("the island's points counted, two explored of six", [&] {
        // The count is searched for from the caption onwards, not from the start of the text, so a
        // 2/6 that happened to stand earlier on the map would not be taken for the explored
        // points.
        const std::string text = player.Read("WorldMapGroup");
        const auto found = text.find(_("발견한 탐험지점"));
        return found != std::string::npos && text.find("2/6", found) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("reef_world_map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntil("the world map closed", [&] { return !map->IsOpened(); });

    player.Step("an animal of a kind not yet found here, announced");
    // The player's position is held in client coordinates while the animal messages carry world
    // ones, so it is converted before the offsets are added. Without that the animals would appear
    // somewhere other than beside the player.
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    // Two animals of different kinds, set 200 and 260 along x and 40 along z from the player. The
    // first is of the kind already found here and the second of the new one, so a single run shows
    // both the report and its absence.
    for (const auto& [id, type, offset] : {std::tuple("moss-1", uint16_t(2001), 200.0f), {"reed-1", 2002, 260.0f}}) {
        Messages::AppearAnimal animal{.EntityId = id,
                                      .EntityType = type,
                                      .IsAlive = true,
                                      .Display = {.EntityId = id, .BaseScale = 1},
                                      .Level = 20};
        // One movement, Stand, with a single point in its path: the animal is simply there and
        // does not walk off while the journey waits for the find.
        animal.Move = {.EntityId = id,
                       .Movements = {{.MotionName = "Stand", .Path = {{.Position = {here.x + offset, here.z + 40}}}}}};
        animal.Survival = {.EntityId = id, .Life = Gauge::Constant(100, 0, 100)};
        world.Push(animal);
    }
    // Both must exist before the find is looked for. If only the new kind had arrived, the count
    // of one report below would say nothing about the kind found already.
    player.WaitUntil("the animals", [] {
        return AnimalManager::Instance()->GetAnimal("moss-1") && AnimalManager::Instance()->GetAnimal("reed-1");
    });
    player.WaitUntil(
        "the reed runner found",
        [&] {
            const std::string screen = player.Read();
            return screen.find(_("새로운 동물 발견")) != std::string::npos &&
                   screen.find(Yaml::AnimalYaml::GetName(2002)) != std::string::npos;
        },
        10);
    // The pause leaves time for a wrong second report to reach the server before the reports are
    // counted.
    player.Wait(1.5);
    // The request is counted twice over, as heard and as granted, and both must be one. Had the
    // known kind been reported too, the count would be 2 and the message would say so.
    const auto reported = std::ranges::count(world.FrontendHeard(), "DiscoverAnimal");
    player.Expect(reported == 1 && world.TimesGranted("DiscoverAnimal") == 1,
                  Concat("the new kind alone reported, not ", reported, " reports"));
    player.Look("reef_animal_found");
}

} // namespace

// One long run over a single world, where each part starts from what the last one left: the chart
// must be closed before it is reopened, tooltips are hidden before the next tap, and the list of
// recent areas at the end has its entry only because of the voyage in the middle. Steps cannot be
// reordered freely. The player comes from the JOURNEY macro.
JOURNEY(online_sailing) {
    Online::OnlineWorld world(Online::Fixture::Named("sailing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);

    BoardAtHarbour(player, world);
    // This reference is used long after the chart has been closed and opened again, so it relies
    // on the viewer living on through a closing. The town node, by contrast, is looked up afresh
    // after the reopening.
    auto& chart = Sailing().Viewer().World();
    player.Expect(!chart.IsValidCurrentCursor(), "no cursor on a chart that does not hold the island the player is on");
    player.Expect(chart.Shadow().RightShadow() > 0, "the sea above the player's level in shadow");
    {
        // The side surf of a safe sea area goes on from the white body at its left and ends in waves at its right;
        // the other way round it leaves a hard white strip beyond the waves.
        const auto surf = UISpriteManager::Instance()->TryGet("stable_area_wave_02");
        // The sprite, its data and the atlas texture are all tested before any is read, as the
        // pixel test below goes through each of them.
        player.Expect(surf && surf->Data && surf->Atlas->Texture, "the surf's picture");
        // The row tested is the sprite's middle, turned over to the sheet's bottom-up count. For a
        // sheet 1024 high and a sprite at Y 100 that is 40 high, it is 1024 - 1 - (100 + 20) =
        // 903.
        const UISpriteData& sprite = *surf->Data;
        // The sheet's rows run from its bottom, its sprites' places from its top.
        const int row = surf->Atlas->Texture->Height() - 1 - (sprite.Y + sprite.Height / 2);
        // Two pixels of that row settle which way round the sprite is: one 2 in from its left edge
        // must not be clear, and one four fifths across must be. For a sprite 50 wide these are
        // columns 2 and 40. A mirrored picture would fail.
        player.Expect(!surf->Atlas->Texture->IsClearAt(sprite.X + 2, row) &&
                          surf->Atlas->Texture->IsClearAt(sprite.X + sprite.Width * 4 / 5, row),
                      "the surf white on the body's side and open beyond its waves");
    }
    player.Look("chart");

    player.Step("the chart is the same at every opening from this island");
    const ExploreRegionNode* town = TownNode("town1");
    player.Expect(town != nullptr, "the town island of the port's routes on the chart");
    // The position is copied, since the node itself may not outlive the closing. It is the local
    // one, measured against the node's parent, and is compared after the reopening within 0.01 to
    // allow for rounding.
    const Vector3 townAt = town->GetNode()->LocalPosition();
    player.Press(KeyCode::Escape);
    player.WaitUntil("the chart to close", [] { return !Sailing().IsOpened(); });
    BoardAtHarbour(player, world);
    town = TownNode("town1");
    player.Expect(town && glm::distance(town->GetNode()->LocalPosition(), townAt) < 0.01f,
                  "the town island where it stood at the last opening");

    player.Step("dragging the chart along its sea areas");
    auto& strip = chart.ScrollView();
    const float before = strip.CurrentOffset();
    const Node& view = *strip.ScrollView().GetNode();
    // Taken from the parent of the scrolled node and kept for all the drags below, so that each
    // one starts and ends at the same points on screen however far the strip has moved.
    const Vector2 middle = Player::CenterOf(*view.Parent());
    // The pointer goes 600 pixels to the left, which raises the strip's offset. Only 100 of that
    // is demanded, so the check is about the direction and a clear movement and not about an exact
    // distance.
    player.Drag(middle + Vector2(300, -140), middle + Vector2(-300, -140), 0.3);
    player.Wait(0.8);
    player.Expect(strip.CurrentOffset() > before + 100, "the chart to have moved along");
    player.Look("chart_dragged");

    player.Step("the sea beyond the player's level under shadow and clouds");
    // Six more pulls of 600 pixels follow each other without a pause to bring the far end of the
    // strip into view; the wait comes once, after the last.
    for (int drag = 0; drag < 6; ++drag) player.Drag(middle + Vector2(300, -140), middle + Vector2(-300, -140), 0.3);
    player.Wait(1.5);
    player.Expect(chart.Shadow().CloudCount() > 0, "clouds over the shadowed sea");
    player.Look("chart_end");

    player.Step("a sea area above the player's level refused");
    // This node is asked for with the Invalid biome, unlike the tropical area, which is asked for
    // with its template's own. Its level of 50 picks it out.
    Node* far = chart.GetUnstableRoutesTransform(Shared::Region::Role::Risky, Shared::Region::Biome::Invalid, 50);
    player.Expect(far != nullptr, "a sea area of level 50 on the chart");
    const Yaml::RegionTemplate& farArea = *far->Get<ExploreAreaNode>()->Template;
    // Checked before the tap, because the refusal proves nothing if the player is high enough to
    // sail there. The level comes from the node's own template, which also supplies the number in
    // the expected message.
    player.Expect(StatisticsSystem::Instance()->Level() < farArea.AvailableLevel, "a player below its level");
    player.ClickAt(Player::CenterOf(*far));
    // The quotes mark this as a text to be found on screen, in contrast to a node path such as
    // MessageBox/Box, which other journeys give to the same call.
    player.WaitFor(Concat("'", L10N::T::_("{0} 레벨부터 항해 가능한 해역입니다", farArea.AvailableLevel), "'"));
    player.Expect(!Sailing().Viewer().HasBack(), "the world chart kept");
    player.Look("chart_refused");

    player.Step("reading a town island's route");
    // The drags above have left the strip far along, so the town may lie off the left side. The
    // distance is then negative: at x -2000 on a screen 1280 wide the offset changes by -2640,
    // which brings the town to the middle. The node is looked up at each try.
    player.WaitUntil("the town island on screen", [&] {
        const Vector2 at = MainCamera::WorldToScreenPos(NodePlace(*TownNode("town1")->GetNode()));
        if (at.x > 100 && at.x < static_cast<float>(Screen::Width()) - 100) return true;
        strip.MoveTo(strip.CurrentOffset() + (at.x - static_cast<float>(Screen::Width()) / 2), true, true);
        return false;
    });
    player.ClickAt(Player::CenterOf(*TownNode("town1")->GetNode()));
    player.WaitUntil("the town island's tooltip", [] { return ShownRoute() != nullptr; });
    player.Wait(0.5);
    player.Expect(player.Read("InfoTooltip").find("Harbourtown") != std::string::npos,
                  "the town island's name in its tooltip");
    player.Look("town_tooltip");
    // The tooltip is closed here so that it neither covers the chart nor makes ShownRoute answer
    // for the town during later steps.
    UIManager::Popup()->FindTooltip<InfoTooltip>()->Hide();
    player.Wait(0.4);

    player.Step("a sea area with a story island among its archipelagos crowned, its unstable mark given way");
    {
        const auto* reefs = Yaml::RegionTemplateDict::Get("ri20tr_1");
        // This has to come before ChooseTropics, which replaces the world chart with the
        // archipelagos' one. The null test on the area lets a missing node fail in the check and
        // not in the search for its child.
        Node* area = chart.GetUnstableRoutesTransform(Shared::Region::Role::Risky, reefs->MajorBiome(), reefs->Level);
        const Node* story = area ? area->Find("Story") : nullptr;
        player.Expect(story && story->IsActiveSelf(), "the crown of a story island on the tropical sea area");
        player.Expect(!area->Find("Unstable")->IsActiveSelf(), "no unstable mark beside the crown");
    }

    const auto* tropics = ChooseTropics(player);
    auto& archipelagos = Sailing().Viewer().Unstable();
    // Pages and markers share their order: index 1 is the harder archipelago both here and when
    // its page is turned to further down.
    player.Expect(archipelagos.Pages().Nodes.Count() == 2, "the area's two archipelagos as pages");
    player.Expect(!archipelagos.Factors().empty() && archipelagos.Factors()[1]->IsLocked(),
                  "the harder archipelago locked for a player who has cleared nothing");
    player.Look("archipelago");

    player.Step("reading the discoveries of the archipelago");
    player.WaitUntil("the plants found there",
                     [&] { return player.Read("Discoveries").find("Salt fern") != std::string::npos; });
    auto& animals = archipelagos.Discoveries().Animals();
    // Upright, the discoveries stand under the chart, where the animals' card lies below the list's foot.
    Road::ScrollIntoView(player, *player.Find("Discoveries/List"), animals.Header());
    // The header is tapped twice, first to fold the card and then to open it again. The second tap
    // is needed for what follows, since the animal in the first row has to be in sight to be
    // tapped.
    player.ClickAt(Player::CenterOf(animals.Header()));
    player.Wait(0.3);
    player.Expect(animals.IsFolded(), "the animal card folded by its header");
    player.ClickAt(Player::CenterOf(animals.Header()));
    player.Wait(0.3);
    // An animal's name stands above or below its square, leaving the card's other animals in sight.
    player.Expect(animals.RowCount() > 0, "the animals of the archipelago");
    Node* animal = animals.Row(0);
    player.ClickAt(Player::CenterOf(*animal));
    player.Wait(0.3);
    auto* naming = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    player.Expect(naming->IsVisible(), "the animal named on a tap");
    const Vector2 name = Player::CenterOf(*naming->GetNode()), square = Player::CenterOf(*animal);
    // The name counts as above or below when its centre is further off vertically than sideways.
    // With the square at (400, 300), a name at (410, 240) passes with 10 against 60, and one
    // beside it at (480, 300) fails with 80 against 0.
    player.Expect(std::abs(name.x - square.x) < std::abs(name.y - square.y),
                  "the animal named above or below its square");
    player.Look("discoveries_animal");
    naming->Hide();
    player.Wait(0.3);
    // The islands' pioneering missions: the second open after the first is done, the third behind the second.
    auto& missions = archipelagos.Discoveries().Missions();
    player.WaitUntil(
        "a line for each island's mission",
        [&] {
            return missions.GetNode()->IsActive() &&
                   missions.GetNode()->GetAllInChildren<DiscoverMissionNode>().size() == 3;
        },
        5);
    // Collected only after the wait has seen all three, so the indexes below are in range. They
    // are taken to follow the islands' order: the second line is open and the third locked.
    const auto lines = missions.GetNode()->GetAllInChildren<DiscoverMissionNode>();
    player.Expect(!lines[1]->GetNode()->Find("Lock")->IsActiveSelf() &&
                      lines[2]->GetNode()->Find("Lock")->IsActiveSelf(),
                  "the island after an unfinished mission locked");
    player.Expect(player.Read("Discoveries").find("47%") != std::string::npos, "the archipelago's progress on average");
    player.Look("discoveries");
    const Vector2 list = Player::CenterOf(animals.Header());
    player.Drag(list, list + Vector2(0, 260), 0.3);
    player.Wait(0.6);
    player.Look("discoveries_missions");

    player.Step("the conditions of the harder archipelago");
    // A player who has cleared nothing has still to clear a pioneering mission of the first instability: the condition
    // stands plain, not struck out, over the locked archipelago's page, and goes with it.
    player.Click("Unstable/Pages/Next");
    // The box is kept by reference over both page turns, and its being active is tested along with
    // the page in view. Testing the page alone would let conditions left over on the first page go
    // unnoticed.
    Node& warning = *archipelagos.GetNode()->Find("Warning/Box");
    player.WaitUntil("the locked archipelago's conditions",
                     [&] { return archipelagos.PageInView() == 1 && warning.IsActive(); });
    player.Wait(0.4);
    {
        // The label's own text is read here, not what the player sees, because the markup matters:
        // a struck-out condition would show as an [s] tag. For the same reason the expected
        // mission is compared with its emphasis left in.
        const std::string conditions = warning.Find("Text")->Get<UILabel>()->GetText();
        const std::string mission = L10N::T::_("<em>개척 임무({0})</em> 완료", 1);
        player.Expect(Strings::Contains(conditions, mission) && !Strings::Contains(conditions, "[s]"),
                      Concat("the mission still to clear, plain, not ", conditions));
    }
    player.Look("archipelago_locked");
    player.Click("Unstable/Pages/Prev");
    player.WaitUntil("the reef's page again, without conditions",
                     [&] { return archipelagos.PageInView() == 0 && !warning.IsActive(); });
    {
        // A page dragged a third of the way on: each marker takes the look between its two by how far its page is.
        const Node& pages = *archipelagos.Pages().GetNode();
        const Vector2 from = Player::CenterOf(pages);
        // The page's width as it appears on screen, from the middle of its left edge to the middle
        // of its right edge. The drag is measured in it, so it covers the same share of the page
        // at any resolution.
        const float width = Player::PointOn(pages, {1, 0.5f}).x - Player::PointOn(pages, {0, 0.5f}).x;
        // Eleven points from 0 to 10, each 3.5 percent of the width further to the left with the
        // button held: on a page 800 wide, 28 pixels a step and 280 in all. The button stays down
        // afterwards, since the offset must be read before a release lets the page settle.
        for (int step = 0; step <= 10; ++step) player.Point(from - Vector2(width * 0.035f * step, 0), true);
        const float ratio = archipelagos.Pages().OffsetRatio();
        const auto disc = [&](int index) {
            return archipelagos.Factors()[index]->GetNode()->Find("Disc")->Get<UIWidget>()->Width();
        };
        // A marker is 52 wide when its page is in place and 36 when a whole page or more away. At
        // a ratio of 0.35 the first is 52 - 5.6, cut to 46, and the second, 0.65 away, is 52 -
        // 10.4, cut to 41. The check allows one pixel either way for rounding.
        const auto between = [](float away) { return static_cast<int>(52 - 16 * std::clamp(away, 0.f, 1.f)); };
        // The ratio's own bounds come first: over 0.1 proves that the page has moved at all, and
        // under 0.5 that the first page is still the nearer one, which is why the page in view
        // must remain 0.
        player.Expect(ratio > 0.1f && ratio < 0.5f && std::abs(disc(0) - between(ratio)) <= 1 &&
                          std::abs(disc(1) - between(1 - ratio)) <= 1 && archipelagos.PageInView() == 0,
                      Concat("markers of ", disc(0), " and ", disc(1), " at ", ratio,
                             " of the way, with the first page still in view"));
        // The pointer goes back the way it came, still pressed, and is let go only at the starting
        // point. Released further out, the page could turn to the second archipelago, and the
        // island read next is on the first.
        for (int step = 10; step >= 0; --step) player.Point(from - Vector2(width * 0.035f * step, 0), true);
        player.Point(from, false);
        player.WaitUntil("the first page back in place", [&] { return archipelagos.Pages().OffsetRatio() < 0.01f; });
    }
    // The bar's caption tells what the instability brings.
    player.Click("Unstable/Factors/Caption");
    const std::string brings =
        TesselText::StripSymbols(_("<em>불안정 지수</em>에 따라 <em>난이도</em>와 <em>보상</em>이 증가합니다."));
    // The reading is of the text as shown, without markup, so the emphasis tags are stripped from
    // the expected sentence before the two are compared.
    player.WaitUntil("what the instability brings",
                     [&] { return Strings::Contains(player.Read("LineTooltip"), brings); });
    player.Look("unstable_factor");
    UIManager::Popup()->FindTooltip<LineTooltip>()->Hide();
    player.Wait(0.4);

    ReadTheReefsRoute(player);
    player.Look("route_tooltip");

    player.Step("setting sail");
    // Relies on the route tooltip that ReadTheReefsRoute left open: its button is the one that
    // asks for the voyage. Nothing may hide the tooltip between the two.
    auto* tooltip = UIManager::Popup()->FindTooltip<InfoTooltip>();
    player.ClickAt(Player::CenterOf(*tooltip->Button()->GetNode()));
    player.WaitUntil("the price asked", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("sail_confirm");
    player.Click("MessageBox/Box/Content/Button");

    ArriveOn(player, "trop1", "arrived");

    player.Step("a co-op mission starting on a neighbouring island");
    // No notice is given for this mission, so only the message with the neighbouring island's name
    // is looked for, and no balloon.
    world.PushChat(Messages::RegionCoOpTodoSpawned{.RegionId = "trop2", .CoOp = {.CoOpId = "signal"}});
    player.WaitUntil("the notice of the mission's island",
                     [&] { return player.Read().find("Palm Key") != std::string::npos; });
    player.Look("coop_started");

    player.Step("a co-op mission on this island, marked on the map");
    // With a notice the mission has a place: the pair holds the notice's id and the tile (60, 64),
    // and the balloon must stand on that very tile.
    world.PushChat(Messages::RegionCoOpTodoSpawned{
        .RegionId = "trop1", .CoOp = {.CoOpId = "signal", .Notice = std::pair(std::string("signal"), Point2(60, 64))}});
    player.WaitUntil("the mission's balloon at its tile", [] {
        const auto balloons = BalloonContainer::Instance()->Balloons();
        return std::ranges::any_of(balloons, [](const AnnounceBalloon* balloon) {
            return balloon->BalloonType == AnnounceType::GeneralPoint && balloon->TilePosition == Vector2(60, 64);
        });
    });

    player.Step("the co-op mission on this island ending: told, and its balloon taken away");
    // The ending carries no place, only the island and the mission's id, which must be the id the
    // start was sent with.
    world.PushChat(Messages::RegionCoOpTodoCompleted{.RegionId = "trop1", .CoOpId = "signal"});
    const std::string ended = _("{0}의 <em>{1}</em> 공동 임무가 종료되었습니다.", "Coral Reach", _("신호 추적"));
    player.WaitUntil("the mission's end told",
                     [&] { return player.Read().find(TesselText::StripSymbols(ended)) != std::string::npos; });
    player.Wait(0.3);
    player.Look("coop_ended");
    // No balloon of this type may be left at all, not merely none at the old tile. The next step
    // counts them and expects exactly one, so a leftover would spoil it.
    player.WaitUntil("the mission's balloon gone", [] {
        return std::ranges::none_of(BalloonContainer::Instance()->Balloons(), [](const AnnounceBalloon* balloon) {
            return balloon->BalloonType == AnnounceType::GeneralPoint;
        });
    });

    player.Step("the island's missions as the server lists them: a balloon only for one with a notice");
    // Two entries, of which only the first has a notice, so exactly one balloon is expected. Its
    // tile differs from the one used before, which shows that the balloon comes from this list.
    world.Push(Messages::CurrentRegionCoOpTodos{
        .Todos = {{.CoOpId = "signal", .Notice = std::pair(std::string("signal"), Point2(62, 58))},
                  {.CoOpId = "signal"}}});
    player.WaitUntil("the listed mission's balloon at its notice", [] {
        const auto balloons = BalloonContainer::Instance()->Balloons();
        return std::ranges::count_if(balloons,
                                     [](const AnnounceBalloon* balloon) {
                                         return balloon->BalloonType == AnnounceType::GeneralPoint;
                                     }) == 1 &&
               std::ranges::any_of(
                   balloons, [](const AnnounceBalloon* balloon) { return balloon->TilePosition == Vector2(62, 58); });
    });
    world.PushChat(Messages::RegionCoOpTodoCompleted{.RegionId = "trop1", .CoOpId = "signal"});
    player.WaitUntil("the listed mission's balloon gone with its end", [] {
        return std::ranges::none_of(BalloonContainer::Instance()->Balloons(), [](const AnnounceBalloon* balloon) {
            return balloon->BalloonType == AnnounceType::GeneralPoint;
        });
    });

    player.Step("the recently explored sea areas");
    BoardAtHarbour(player, world);
    const auto& visits = ExploreSystem::Instance()->RecentlyVisits();
    // The area stands at the front because of the voyage to trop1 above; the list is tested for
    // being there and not empty before its first entry is read.
    player.Expect(visits && !visits->empty() && visits->front() == "ri20tr_1", "the reef's sea area first in the list");
    // The list starts folded, so it is opened before its entries are counted, read or tapped.
    player.Click("Recent/Unfold");
    player.Wait(0.5);
    auto& recent = Sailing().Viewer().World().Recent();
    player.Expect(!recent.IsFolded() && recent.List().Nodes.Count() == 1, "one sea area explored lately");
    const std::string listed = player.Read("Recent");
    player.Expect(listed.find(_("{0} 해역", tropics->ApparentClimate.ToString())) != std::string::npos,
                  Concat("the reef's sea area in the list, not ", listed));
    player.Look("recently_visited");

    player.Step("picking a recent sea area marks it on the chart, and picking it again clears the mark");
    const Node& item = *recent.List().Nodes[0];
    // Both marks are looked for by path at each call because they come and go with the choice; a
    // pointer kept from one pick would be of no use after the next.
    const auto marked = [&] { return player.Find("World/View/Selecting") != nullptr; };
    const auto selector = [&] { return player.Find("Recent/Contents/List/View/Selector") != nullptr; };
    player.Expect(!selector(), "nothing picked in the list when it opens");
    player.ClickAt(Player::CenterOf(item));
    player.Wait(0.3);
    // Compared by identity with the script on the tapped entry, so the choice has to be this very
    // item. The selector shows that the list displays it as well.
    player.Expect(recent.Selected() == item.Get<RecentlyVisitItem>() && selector(),
                  "the picked sea area chosen in the list");
    player.Expect(marked(), "the reef's sea area marked on the chart");
    player.Look("recently_visited_picked");
    player.ClickAt(Player::CenterOf(item));
    player.Wait(0.3);
    // Three signs are tested together, the list's own state, its selector and the chart's mark,
    // since each could linger after the others have gone.
    player.Expect(recent.Selected() == nullptr && !selector() && !marked(),
                  "the second pick clears the choice and the chart's mark");
}

JOURNEY(online_party_sailing) {
    Online::OnlineWorld world(Online::Fixture::Named("party_sailing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);
    // The party has to be known before the harbour is touched: the entry chosen next is for the
    // party's routes, and the note on the chart bears the leader's name.
    player.WaitUntil("the party led by Hana", [] { return PartySystem::Instance()->LeaderName == "Hana"; });

    ChooseAtHarbour(player, world, Interaction::SailingRoutesOfParty);
    player.Step("the party leader's shared chart, with the leader's note");
    player.WaitUntil("the shared chart with the leader's note", [&] {
        const Node* note = player.Find("ExploreGroup/Shared");
        return Sailing().IsOpened() && note && note->IsActive() &&
               player.Read("ExploreGroup/Shared").find("Hana") != std::string::npos;
    });
    // Counted only once the chart and its note are up, so a missing request and a repeated one
    // both fail here.
    player.Expect(std::ranges::count(world.FrontendHeard(), "GetRoutesOfParty") == 1, "the leader's routes asked once");
    player.Wait(1);
    player.Look("shared_chart");
    // From here on the shared chart is worked with the same helpers as the player's own, so it
    // must offer the same tropical area and the same first archipelago.
    ChooseTropics(player);
    ReadTheReefsRoute(player);
    player.Look("shared_route");
}

/// A port whose town routes are yet to be found: the chart holds unknown towns, and one of them, tapped, asks the
/// server to find a town island, whose route then stands on the chart.
JOURNEY(online_sailing_new_town) {
    Online::OnlineWorld world(Online::Fixture::Named("sailing_new_town"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);

    // The wait inside for at least one region is met here by the unknown towns, as the port has no
    // town routes yet.
    BoardAtHarbour(player, world);
    player.Step("an unknown town island on the chart");
    // An unknown town is a region node whose route has an empty region id. The first such node is
    // returned, or null, and it is looked up at each use because finding a town changes what the
    // chart holds.
    const auto unknownTown = []() -> const ExploreRegionNode* {
        for (const ExploreRegionNode* node : Sailing().Viewer().World().ExpertStable().Regions())
            if (node->Route.RegionId.empty()) return node;
        return nullptr;
    };
    // That town1 is missing is checked as well, so its appearance further down can come only from
    // the search the journey asks for.
    player.Expect(unknownTown() && !TownNode("town1"), "only unknown towns on a chart without town routes");
    auto& strip = Sailing().Viewer().World().ScrollView();
    player.WaitUntil("the unknown town on screen", [&] {
        const Vector2 at = Player::CenterOf(*unknownTown()->GetNode());
        if (at.x > 100 && at.x < static_cast<float>(Screen::Width()) - 100) return true;
        strip.MoveTo(strip.CurrentOffset() + (at.x - static_cast<float>(Screen::Width()) / 2), true, true);
        return false;
    });
    player.Wait(0.5);
    player.ClickAt(Player::CenterOf(*unknownTown()->GetNode()));
    player.WaitUntil("the unknown island's tooltip", [] { return ShownRoute() != nullptr; });
    player.Wait(0.5);
    player.Look("unknown_town");

    player.Step("finding a town island");
    // Taken from the route part's own button, where the voyages elsewhere use the button of the
    // InfoTooltip around it. The tooltip must still be showing, as its answer is followed at once.
    player.ClickAt(Player::CenterOf(*ShownRoute()->ButtonTransform()));
    player.WaitUntil("the town found and its route on the chart", [] { return TownNode("town1") != nullptr; });
    player.Wait(0.5);
    player.Look("town_found");
    player.ClickAt(Player::CenterOf(*TownNode("town1")->GetNode()));
    player.WaitUntil("the new town's tooltip", [] { return ShownRoute() != nullptr; });
    player.Wait(0.5);
    player.Expect(player.Read("InfoTooltip").find("Harbourtown") != std::string::npos,
                  "the found town's name in its tooltip");
    player.Look("town_found_tooltip");
    UIManager::Popup()->FindTooltip<InfoTooltip>()->Hide();
    player.Wait(0.4);
    // The tooltip has been hidden first, so that this key press goes to the chart, whose closing
    // is then waited for.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the chart to close", [] { return !Sailing().IsOpened(); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// A sea area whose archipelago is yet to be found: its chart holds one unknown island, which, tapped, asks the server
/// to find an archipelago of that level, climate and instability, whose islands then stand on the chart.
JOURNEY(online_sailing_new_archipelago) {
    Online::OnlineWorld world(Online::Fixture::Named("sailing_new_archipelago"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);

    ChooseAtHarbour(player, world, Interaction::SailingRoutes);
    // BoardAtHarbour is not used, as it would also wait for a region among the stable areas, and
    // nothing in this journey depends on a town being there.
    player.WaitUntil("the sea chart with its routes",
                     [] { return Sailing().IsOpened() && ExploreSystem::Instance()->HasRoutes(); });
    player.Wait(1);
    ChooseTropics(player);
    // Reads the first page anew at each call, since the search replaces what stands there. It
    // needs at least one page; the answer is a reference into that page and is not kept.
    const auto islands = []() -> const auto& {
        return Sailing().Viewer().Unstable().Pages().Nodes[0]->Get<Archipelago>()->Nodes();
    };
    player.Step("the unknown archipelago of the sea area");
    player.Expect(islands().Count() == 1 && islands()[0]->Route.RegionId.empty(),
                  "one unknown island where no archipelago has been found");
    player.ClickAt(Player::CenterOf(*islands()[0]->GetNode()));
    player.WaitUntil("the unknown archipelago's tooltip", [] { return ShownRoute() != nullptr; });
    player.Wait(0.5);
    player.Look("unknown_archipelago");

    player.Step("finding an archipelago");
    player.ClickAt(Player::CenterOf(*ShownRoute()->ButtonTransform()));
    // The page count is tested first because islands() reads the first page, which may be missing
    // while the chart is rebuilt. The count and the id then tell the found archipelago from the
    // single unknown island.
    player.WaitUntil("the archipelago's three islands on the chart", [&] {
        return Sailing().Viewer().Unstable().Pages().Nodes.Count() > 0 && islands().Count() == 3 &&
               islands()[0]->Route.RegionId == "trop1";
    });
    player.Wait(0.8);
    player.Look("archipelago_found");
    UIManager::Popup()->FindTooltip<InfoTooltip>()->Hide();
    player.Wait(0.4);
    // Back leaves the archipelagos' chart for the sea chart, and then the sea chart.
    for (int back = 0; back < 3 && Sailing().IsOpened(); ++back) {
        // Two presses are enough when each closes one chart; the third is a spare. The loop stops
        // as soon as the group is closed, so no press is sent to the island beneath.
        player.Press(KeyCode::Escape);
        player.Wait(0.6);
    }
    player.Expect(!Sailing().IsOpened(), "the charts closed");
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// Sailing back to the risky island last explored, for the fare it costs, and withdrawing to the stable island's port
/// the voyage started from, warned of the unstable things in the bag.
JOURNEY(online_sailing_back) {
    Online::OnlineWorld world(Online::Fixture::Named("sailing_back"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    // This entry leads to a question and not to the chart, so the journey waits for the message
    // box straight away.
    ChooseAtHarbour(player, world, Interaction::SailingBack);
    player.Step("sailing back to the island last explored, for its fare");
    player.WaitFor("MessageBox/Box");
    const std::string question = player.Read("MessageBox");
    player.Expect(question.find("Coral Reach") != std::string::npos && question.find("120") != std::string::npos,
                  Concat("the island and its fare in the question, not ", question));
    player.Wait(0.5);
    player.Look("sailing_back_question");
    player.Click("MessageBox/Box/Content/Button");
    ArriveOn(player, "trop1", "sailed_back");
    // Has to run while the player is on trop1, before the withdrawal: the 2/6 on the world map and
    // the kinds of animal found already are that island's.
    ReadTheReef(player, world);

    ChooseAtHarbour(player, world, Interaction::SailingWithdraw);
    player.Step("withdrawing to the stable island's port, warned of the unstable stone");
    player.WaitFor("MessageBox/Box");
    const std::string warning = player.Read("MessageBox");
    player.Expect(warning.find(L10N::T::_("출발했던 안정섬 항구로 돌아가시겠습니까?")) != std::string::npos,
                  Concat("the withdrawal's question, not ", warning));
    const std::string alert =
        L10N::T::_("가방/동물 가방에 불안정 아이템이 있습니다.\n화물 워프홀로 사유지에 전송하지 않을 "
                   "경우 아이템은 모두 삭제됩니다.\n그래도 섬을 이동하시겠습니까?");
    // Only the warning's first line, up to its first line break, is looked for, so the check does
    // not depend on how the box lays out the lines after it.
    player.Expect(warning.find(alert.substr(0, alert.find('\n'))) != std::string::npos,
                  Concat("the warning of the unstable stone, not ", warning));
    player.Wait(0.5);
    player.Look("withdraw_question");
    player.Click("MessageBox/Box/Content/Button");
    ArriveOn(player, "1", "withdrawn");
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// On an island of an archipelago, the harbour's ring sails to its neighbours: the chart of the archipelago, the route
/// to the next island and the voyage there; and from that island's harbour, at random to an island of someone who lets
/// visitors in.
JOURNEY(online_sailing_neighbours) {
    Online::OnlineWorld world(Online::Fixture::Named("sailing_neighbours"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    if (player.IsMobile()) Road::CloseMenu(player);
    // Counts all requests of that name since the world began, so a zero read after a voyage covers
    // the whole of it.
    const auto heard = [&](std::string_view name) { return std::ranges::count(world.FrontendHeard(), name); };

    ChooseAtHarbour(player, world, Interaction::SailingArchipelagoRegion);
    player.Step("the chart of the archipelago the player is in");
    const UnstableRegionNode* palm = nullptr;
    // The predicate also sets palm, which the steps below use. Its early returns are in a needed
    // order: the group open, the archipelagos' chart in front, and a page present before the first
    // one is read. The island must be active too, since a node not yet shown cannot be tapped.
    player.WaitUntil("the archipelago's islands on the chart", [&] {
        if (!Sailing().IsOpened() || !Sailing().Viewer().HasBack()) return false;
        const auto& pages = Sailing().Viewer().Unstable().Pages().Nodes;
        if (pages.Count() == 0) return false;
        for (const UnstableRegionNode* node : pages[0]->Get<Archipelago>()->Nodes())
            if (node->Route.RegionId == "trop2" && node->GetNode()->IsActive()) palm = node;
        return palm != nullptr;
    });
    player.Wait(1.2);
    player.Look("neighbours_chart");

    player.Step("sailing to the next island of the archipelago");
    player.Expect(!palm->IsLocked, "the next island open");
    player.ClickAt(Player::CenterOf(*palm->GetNode()));
    // As with the reef's first island, the id is compared, so the tooltip must be of the island
    // that was tapped.
    player.WaitUntil("the next island's route tooltip", [] {
        auto* route = ShownRoute();
        return route && route->Route().RegionId == "trop2";
    });
    // One of its warpholes explored, of its two warpholes and its crater.
    player.WaitUntil("the explored points of the next island",
                     [&] { return player.Read("InfoTooltip").find("1/3") != std::string::npos; });
    player.Wait(0.4);
    player.Expect(player.Read("InfoTooltip").find("Palm Key") != std::string::npos, "the island's name in its tooltip");
    player.Look("neighbour_tooltip");
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<InfoTooltip>()->Button()->GetNode()));
    player.WaitUntil("the price asked", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("neighbour_confirm");
    player.Click("MessageBox/Box/Content/Button");
    ArriveOn(player, "trop2", "neighbour_arrived");
    // Read after the arrival, when every request of the voyage has been heard. It shows that a
    // move between islands of one archipelago does not use the request for a voyage elsewhere.
    player.Expect(heard("TravelByRegion") == 0, "no voyage out of the archipelago");

    // The player now stands on trop2, so the harbour is put down beside the new position; the one
    // used before was on the island left behind.
    ChooseAtHarbour(player, world, Interaction::SailingRandomPersonalRegion);
    player.Step("sailing at random to someone's personal island");
    player.WaitFor("MessageBox/Box");
    player.Expect(player.Read("MessageBox").find(_("무작위 항해를 하시겠습니까?")) != std::string::npos,
                  Concat("the random voyage's question, not ", player.Read("MessageBox")));
    player.Wait(0.4);
    player.Look("random_voyage_question");
    player.Click("MessageBox/Box/Content/Button");
    // The wait is for one named island although the voyage is a random one, so the test world has
    // to answer the request with cove-9.
    ArriveOn(player, "cove-9", "random_voyage_arrived");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
