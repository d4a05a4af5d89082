// The island's points of interest, found on foot in the online test world: its harbour's dock and its cargo
// warpholes, which the island's server sets there, and the warpholes and craters that stand on the land. Walking up to
// one that the map does not know yet reports it, the map marks it with its found effect, and the guide begins the flow
// that the find starts.
#include "actors/ImmovableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "journeys/DialogueSteps.h"
#include "journeys/IslandClock.h"
#include "journeys/Journey.h"
#include "logic/map/MapSystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/screens/map/MapIconIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <functional>

namespace Tarvish::Testing {
namespace {

using Logic::Map::IndicatorType;
using Logic::PlayGuide::PlayGuideSystem;

/// Where the shipped island that the online test world serves has them, and what its natural objects' table calls them.
constexpr Point2 WarpholeTile{83, 79};
constexpr Point2 CraterTile{55, 94};
constexpr uint16_t WarpholeType = 10036;
constexpr uint16_t CraterType = 10037;

std::string CurrentEvent() {
    return PlayGuideSystem::Instance()->GetCurrentEvent()->Name;
}

const ImmovableBase* StandingOn(Point2 tile) {
    const TileObject* onTile = TerrainBase::Instance()->GetTileObject(tile);
    return onTile ? onTile->GetImmovable() : nullptr;
}

float FromPlayer(Vector3 place) {
    return glm::distance(PlayerBehavior::LocalPlayer()->CurrentPosition(), place);
}

/// Walks the player towards the place until it stands within that many units of it, or until what it waits for has
/// come, stepping aside where a tree or a rock holds it back. The guide's lines come up over the phone's stick, and a
/// step more would press on through them.
void WalkUpTo(Player& player, Vector3 place, float units, const std::function<bool()>& arrived = [] { return false; }) {
    for (int stretch = 0; stretch < 160 && FromPlayer(place) > units && !arrived(); ++stretch) {
        const Vector3 from = PlayerBehavior::LocalPlayer()->CurrentPosition();
        Road::StepToward(player, from, place, 0.25);
        if (glm::distance(from, PlayerBehavior::LocalPlayer()->CurrentPosition()) > 40) continue;
        // Held back: a step across the way it was going, to the side away from the place.
        const Vector3 aside = from + Vector3(place.z - from.z, 0, from.x - place.x);
        Road::StepToward(player, from, aside, 0.4);
    }
    player.Wait(0.5);
    player.Expect(arrived() || FromPlayer(place) <= units + 50,
                  Concat("the player within ", units, " units, not ", FromPlayer(place)));
}

/// The middle of the tile beside that one on the player's side: the search looks about as the player steps from tile
/// to tile, so a player who walks there crosses tiles within its reach.
Vector3 BesideOnTheNearSide(Point2 tile) {
    Vector3 nearest{};
    for (const Point2 step : {Point2(1, 0), Point2(-1, 0), Point2(0, 1), Point2(0, -1)}) {
        const Vector3 beside = Terrain::Util::TilePositionToClientPosition(tile + step, true);
        if (nearest == Vector3{} || FromPlayer(beside) < FromPlayer(nearest)) nearest = beside;
    }
    return nearest;
}

/// The map's icon of that kind on the tile, as a player reads it: shown in full colour once the point is explored.
const MapIconIndicator* Marker(Point2 tile, IndicatorType type) {
    return dynamic_cast<const MapIconIndicator*>(MapIndicators::Instance()->GetIndicator(tile.ToString(), type));
}

bool ShowsExplored(const MapIconIndicator* marker) {
    const Node* icon = marker ? marker->GetNode()->FindDescendant("Sprite") : nullptr;
    return icon && icon->Get<UISprite>()->GetColor() == Colors::White;
}

/// The natural object stands on its tile, drawn, and the map knows nothing of it yet.
const ImmovableBase& AnUnfoundPlace(Player& player, Point2 tile, uint16_t type, IndicatorType marker) {
    const Vector3 place = Terrain::Util::TilePositionToClientPosition(tile, true);
    // Its chunk comes into the window as the player nears it.
    WalkUpTo(player, place, 1400);
    player.WaitUntil(Concat("the natural object ", type, " on ", tile.ToString()),
                     [&] { return StandingOn(tile) && StandingOn(tile)->EntityType == type; });
    player.Expect(!MapIndicators::Instance()->ContainsIndicator(tile.ToString(), marker), "no mark before it is found");
    return *StandingOn(tile);
}

/// Walks up to what stands on the tile until the island has taken it as the nth find of the journey, and the map marks
/// it explored.
void WalkUpAndFind(Player& player, Online::OnlineWorld& world, Point2 tile, IndicatorType marker, long nth) {
    player.Expect(!MapIndicators::Instance()->ContainsIndicator(tile.ToString(), marker), "no mark before it is found");
    const auto reported = [&] { return world.TimesGranted("ExplorePOI") == nth; };
    // The search counts a point within 500 units of its middle, as the player steps onto another tile.
    WalkUpTo(player, BesideOnTheNearSide(tile), 60, reported);
    player.WaitUntil(Concat("the find on ", tile.ToString(), " reported"), reported);
    player.WaitUntil(Concat("the find on ", tile.ToString(), " marked explored on the map"),
                     [&] { return ShowsExplored(Marker(tile, marker)); });
}

/// The structure that the island's server shows there, of that blueprint.
void AStructureStands(Player& player, const std::string& id, std::string_view blueprint) {
    player.WaitUntil(Concat("the ", blueprint, " that the island sets there"), [&] {
        const Artifact* found = ArtifactManager::Instance()->Find(id);
        return found && found->BlueprintId == blueprint;
    });
}

/// The harbour's dock, by the shore a few steps from the landing, and the island's two cargo warpholes further on.
void FindTheHarbourAndTheCargoWarpholes(Player& player, Online::OnlineWorld& world) {
    player.Step("walking down to the harbour's dock");
    AStructureStands(player, "harbour-dock", "dock");
    player.Look("dock_ahead");
    WalkUpAndFind(player, world, {61, 69}, IndicatorType::Dock, 1);
    player.Look("dock_found");

    player.Step("walking on to the island's cargo warpholes");
    AStructureStands(player, "arrival-warphole", "cargo_warphole_in");
    WalkUpAndFind(player, world, {63, 77}, IndicatorType::Warphole, 2);
    player.Look("arrival_warphole_found");
    AStructureStands(player, "neutral-warphole", "neutral_warphole");
    WalkUpAndFind(player, world, {72, 69}, IndicatorType::Warphole, 3);
    player.Look("neutral_warphole_found");
}

void HearTheGuide(Player& player, std::string_view event, std::string_view shot) {
    for (double waited = 0; waited < Player::Patience && CurrentEvent() != event; waited += 0.25) player.Wait(0.25);
    const auto& guide = *PlayGuideSystem::Instance();
    player.Expect(
        CurrentEvent() == event,
        Concat("the guide's event ", event, ", not ", CurrentEvent(), guide.IsGuideBegin ? "" : ", the guide not begun",
               guide.IsFlowProgressed(Concat(event.substr(0, event.find('_')), "_flow")) ? ", its flow already told"
                                                                                         : ""));
    player.Look(shot);
    HearOut(player);
}

void FindTheWarphole(Player& player, Online::OnlineWorld& world) {
    player.Step("walking up to a warphole that the map does not know");
    const ImmovableBase& warphole = AnUnfoundPlace(player, WarpholeTile, WarpholeType, IndicatorType::Warphole);
    WalkUpTo(player, warphole.Center(), 700);
    player.Look("warphole_ahead");
    player.Expect(CurrentEvent() != "warphole_found", "nothing said of the warphole from afar");
    WalkUpAndFind(player, world, WarpholeTile, IndicatorType::Warphole, 4);
    player.Expect(MapSystem::Instance()->GetPOICount(Shared::System::PointOfInterest::Warphole) == 2,
                  "the island's second explored warphole");
    // The second warphole of the map begins the guide's flow; the first, found before, did not, nor do the cargo
    // warpholes.
    HearTheGuide(player, "warphole_found", "warphole_found");
    player.WaitUntil("the warphole's flow told", [] {
        return CurrentEvent() != "warphole_found" && PlayGuideSystem::Instance()->IsFlowProgressed("warphole_flow");
    });
}

void FindTheCrater(Player& player, Online::OnlineWorld& world) {
    player.Step("walking on to a crater");
    const ImmovableBase& crater = AnUnfoundPlace(player, CraterTile, CraterType, IndicatorType::POIBiocom);
    WalkUpTo(player, crater.Center(), 700);
    player.Look("crater_ahead");
    WalkUpAndFind(player, world, CraterTile, IndicatorType::POIBiocom, 5);
    player.Expect(Marker(CraterTile, IndicatorType::POIBiocom)->Tooltip == world.Say("잉걸불 분화구"),
                  "the crater's name on its mark");
    HearTheGuide(player, "crater_found", "crater_found");
    player.Look("crater_by_day");
}

} // namespace

JOURNEY(online_warp_places) {
    SetIslandHour(11);
    Online::OnlineWorld world(Online::Fixture::Named("warp_places"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("the explored warphole of the island on the map",
                     [] { return ShowsExplored(Marker({88, 144}, IndicatorType::Warphole)); });
    FindTheHarbourAndTheCargoWarpholes(player, world);
    FindTheWarphole(player, world);
    FindTheCrater(player, world);

    player.Step("the places found, on the world map");
    player.Click("MinimapGroup/Frame");
    player.WaitFor("WorldMapGroup/Close");
    player.Wait(0.5);
    // Every warphole, cargo warphole and crater explored, of the three warpholes and two craters that the server counts
    // for the island that it was asked for.
    const std::string worldMap = player.Read("WorldMapGroup");
    const auto found = worldMap.find(L10N::T::_("발견한 탐험지점"));
    player.Expect(found != std::string::npos && worldMap.find("5/5", found) != std::string::npos,
                  Concat("five of the island's five points of exploration found, in ", worldMap));
    player.Look("warp_places_on_the_world_map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");

    player.Step("the crater's and the warphole's glow by night");
    SetIslandHour(23.5);
    player.Wait(3);
    player.Look("crater_at_night");
    // Back to the warphole, whose swirl lights the night too; both are known now, and nothing more is reported.
    WalkUpTo(player, BesideOnTheNearSide(WarpholeTile), 200);
    player.Wait(1);
    player.Look("warphole_at_night");
    Road::ExpectNotRefused(player, world, "ExplorePOI", 5);
}

} // namespace Tarvish::Testing
