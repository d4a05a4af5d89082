// The island's warpholes and craters, found on foot in the online test world: walking up to one that the map does not
// know yet reports it, the map marks it with its found effect, and the guide begins the flow that the find starts.
#include "actors/ImmovableBase.h"
#include "actors/player/PlayerBehavior.h"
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
    // The search counts a point within 500 units of its middle, as the player steps onto another tile.
    const auto reported = [&] { return world.TimesGranted("ExplorePOI") == 1; };
    WalkUpTo(player, BesideOnTheNearSide(WarpholeTile), 60, reported);
    player.WaitUntil("the warphole reported", reported);
    player.WaitUntil("the warphole marked explored on the map",
                     [] { return ShowsExplored(Marker(WarpholeTile, IndicatorType::Warphole)); });
    player.Expect(MapSystem::Instance()->GetPOICount(Shared::System::PointOfInterest::Warphole) == 2,
                  "the island's second explored warphole");
    // The second warphole of the map begins the guide's flow; the first, found before, did not.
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
    const auto reported = [&] { return world.TimesGranted("ExplorePOI") == 2; };
    WalkUpTo(player, BesideOnTheNearSide(CraterTile), 60, reported);
    player.WaitUntil("the crater reported", reported);
    player.WaitUntil("the crater marked on the map with its name", [&] {
        const MapIconIndicator* marker = Marker(CraterTile, IndicatorType::POIBiocom);
        return ShowsExplored(marker) && marker->Tooltip == world.Say("잉걸불 분화구");
    });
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
    FindTheWarphole(player, world);
    FindTheCrater(player, world);

    player.Step("the places found, on the world map");
    player.Click("MinimapGroup/Frame");
    player.WaitFor("WorldMapGroup/Close");
    player.Wait(0.5);
    player.Look("warp_places_on_the_world_map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");

    player.Step("the crater's glow by night");
    SetIslandHour(23.5);
    player.Wait(3);
    player.Look("crater_at_night");
    Road::ExpectNotRefused(player, world, "ExplorePOI", 2);
}

} // namespace Tarvish::Testing
