// The map system's points of interest: applying the server's explored list, the found effects, and the map icons of
// the points and of the island's fixed structures.
#include "actors/ImmovableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "render/particles/ParticleManager.h"
#include "ui/screens/map/MapIconIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/MapPositionParser.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

using Logic::Map::IndicatorType;
using Shared::System::PointOfInterest;

namespace {

// Tint for points on the server's list that are not explored yet. AddMapIconIndicator draws
// explored ones in white.
constexpr Color UnexploredColor{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
constexpr int IconDepth = 10;

} // namespace

// Counts in the last list stored from the server, which also holds unexplored points, so the type
// alone is not enough to match.
int MapSystem::GetPOICount(PointOfInterest type) const {
    return static_cast<int>(std::ranges::count_if(
        _exploredPOIs.POIs, [type](const auto& poi) { return poi.Type == type && poi.IsExplored; }));
}

// The flag is set last on purpose. While it is still false, DoExploredPOIs fills the updater
// without raising ExploredPOI or playing found effects, so points known from earlier are not
// announced as new finds. The list is stored before ExploredPOIsUpdated, so its listeners already
// read the new data.
void MapSystem::OnExploredPOIs(const Messages::ExploredPOIs& list) {
    DoExploredPOIs(list, false, 0);
    _exploredPOIs = list;
    ExploredPOIsUpdated.Raise();
    _poiUpdaterInitialized = true;
}

// Applies the list like OnExploredPOIs, but without found effects and with the new icons appearing
// one after another over tweenDuration. It does not set _poiUpdaterInitialized.
void MapSystem::OnPurchasedMap(const Messages::ExploredPOIs& list, float tweenDuration) {
    DoExploredPOIs(list, true, tweenDuration);
    _exploredPOIs = list;
    MapPurchased.Raise();
}

void MapSystem::DoExploredPOIs(const Messages::ExploredPOIs& list, bool byPurchase, float tweenDuration) {
    std::vector<MapIconIndicator*> revealed;
    for (const Messages::PointOfInterest& poi : list.POIs) {
        // The order of the conditions matters: UpdatePOI records the point as a side effect, so it
        // has to run for purchased points too. That is why byPurchase is tested last.
        if (poi.IsExplored && UpdatePOI(poi.Type, poi.Tile) && !byPurchase) DoFoundEvent(poi.Type, poi.Tile);
        MapIconIndicator* icon = nullptr;
        switch (poi.Type) {
        case PointOfInterest::Port: icon = AddPortIndicator(poi, byPurchase); break;
        case PointOfInterest::Warphole:
        case PointOfInterest::CargoWarphole: icon = AddWarpholeIndicator(poi, byPurchase); break;
        case PointOfInterest::Crater:
        case PointOfInterest::Crack: icon = AddCraterOrCrackIndicator(poi, byPurchase); break;
        default: break;
        }
        // On a purchase the Add methods return null for an icon that is already on the map, so
        // only newly placed icons are collected for the tween.
        if (byPurchase && icon) revealed.push_back(icon);
    }
    // Also keeps the division below from having a zero count.
    if (revealed.empty()) return;
    // Spreads the starts evenly. With a tweenDuration of 2 and four icons the step is 0.5, and the
    // icons get 0, 0.5, 1 and 1.5.
    const float step = tweenDuration / static_cast<float>(revealed.size());
    for (std::size_t i = 0; i < revealed.size(); ++i) revealed[i]->StartTweener(step * static_cast<float>(i));
}

// Returns true only for a tile that is new to the updater once the first list has been applied.
// The tile alone is the key, so a second point on a known tile is ignored, whatever its type.
bool MapSystem::UpdatePOI(PointOfInterest type, Point2 tile) {
    if (_poiUpdater->ContainsPOI(tile)) return false;
    _poiUpdater->AddPOI(tile, type);
    // The point is already recorded above, so later lists will not announce it either.
    if (!_poiUpdaterInitialized) return false;
    ExploredPOI.Raise(type, tile);
    return true;
}

// The tile's text and the indicator type together identify an icon, so two types can share a tile.
// Returns null when no indicator can be had, which callers must expect.
MapIconIndicator* MapSystem::AddMapIconIndicator(const std::string& iconName, Point2 tile, IndicatorType type, int size,
                                                 bool isExplored, const std::string& toolTip) {
    auto* icon = MapIndicators::GetOrAdd<MapIconIndicator>(tile.ToString(), type);
    if (!icon) return nullptr;
    icon->SetTarget(tile);
    icon->SetIcon(iconName, isExplored ? Colors::White : UnexploredColor, size, IconDepth);
    // An empty text leaves the icon's present tooltip untouched.
    if (!toolTip.empty()) icon->Tooltip = toolTip;
    return icon;
}

// Answers false when the indicators do not exist yet, so it never creates them just to ask.
bool MapSystem::ContainsMapIndicator(Point2 tile, IndicatorType type) {
    return MapIndicators::HasInstance() && MapIndicators::Instance()->ContainsIndicator(tile.ToString(), type);
}

MapIconIndicator* MapSystem::AddPortIndicator(const Messages::PointOfInterest& poi, bool byPurchase) {
    // A port already on the map is left as it is by a purchase and takes no part in the tween. A
    // regular list goes on and sets the icon again, which updates its tint.
    if (byPurchase && ContainsMapIndicator(poi.Tile, IndicatorType::Dock)) return nullptr;
    return AddMapIconIndicator("icon_map_port", poi.Tile, IndicatorType::Dock, 35, poi.IsExplored, {});
}

// Plain and cargo warpholes share one indicator type, the same one PlaceStructureIndicators uses
// for structures with a Warphole component.
MapIconIndicator* MapSystem::AddWarpholeIndicator(const Messages::PointOfInterest& poi, bool byPurchase) {
    if (byPurchase && ContainsMapIndicator(poi.Tile, IndicatorType::Warphole)) return nullptr;
    return AddMapIconIndicator("icon_map_warphole", poi.Tile, IndicatorType::Warphole, 30, poi.IsExplored, {});
}

// Unlike ports and warpholes, the icon name and tooltip come with the message. A missing icon is
// passed on as an empty name.
MapIconIndicator* MapSystem::AddCraterOrCrackIndicator(const Messages::PointOfInterest& poi, bool byPurchase) {
    if (byPurchase && ContainsMapIndicator(poi.Tile, IndicatorType::POIBiocom)) return nullptr;
    return AddMapIconIndicator(poi.Icon.value_or(""), poi.Tile, IndicatorType::POIBiocom, 30, poi.IsExplored,
                               poi.Title);
}

// Picks the effect by type. A crack uses the warphole effect, and a type not listed here, such as
// Rift, gets neither effect nor sound.
void MapSystem::DoFoundEvent(PointOfInterest type, Point2 tile) {
    switch (type) {
    case PointOfInterest::Port: return DoFoundEvent(PortFoundEffect, tile);
    case PointOfInterest::Warphole:
    case PointOfInterest::Crack:
    case PointOfInterest::CargoWarphole: return DoFoundEvent(WarpholeFoundEffect, tile);
    case PointOfInterest::Crater: return DoFoundEvent(CraterFoundEffect, tile);
    default: return;
    }
}

void MapSystem::DoFoundEvent(const std::string& effect, Point2 tile) {
    // The explored tile may have no object in the scene, or there may be no terrain at all. Both
    // cases give null here, and the effect is then placed by the tile's own position.
    const TileObject* onTile = TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(tile) : nullptr;
    const ImmovableBase* object = onTile ? onTile->GetImmovable() : nullptr;
    const Vector3 position = object ? object->Center() : Terrain::Util::TilePositionToClientPosition(tile, false);
    ParticleManager::Emit(effect, position);
    SoundManager::PlayEvent(FoundSound, SoundPosition{});
}

void MapSystem::PlaceStructureIndicators() {
    for (const Indicator& indicator : TerrainMeta::Indicators) {
        const auto* prototype = Yaml::ArtifactPrototypeDict::Get(indicator.EntityType);
        // Skips structures without a prototype or a map icon, and entries lacking both
        // coordinates, since Tile[0] and Tile[1] are read below.
        if (!prototype || !prototype->indicator || indicator.Tile.size() < 2) continue;
        const bool isWarphole = prototype->HasComponent("Warphole");
        AddMapIconIndicator(prototype->indicator->icon, {indicator.Tile[0], indicator.Tile[1]},
                            isWarphole ? IndicatorType::Warphole : IndicatorType::Artifact, prototype->indicator->size,
                            true, {});
    }
}

// The search waits for the first list. Before that, ContainsPOI would answer false for points
// explored long ago, and they would be reported to the server again.
void MapSystem::OnLocalPlayerTileChanged() {
    // Nothing is found in the middle of a fight.
    if (_poiUpdaterInitialized && !CombatSystem::IsInCombat()) _poiUpdater->SearchPOIProp();
}

// ---- Points ----

bool PointsExtension::HasHome(const Messages::Points& points) {
    return points.HomePoint.has_value();
}

// A point is reachable when it lies on the player's current island. GameManager::Region must be
// set before this is called.
bool PointsExtension::IsRechable(const Messages::RegionTile& point) {
    return point.Region.Id == GameManager::Region->Id;
}

bool PointsExtension::IsRechable(const Messages::EntityTile& point) {
    return point.Region.Id == GameManager::Region->Id;
}

// Without a home point this is false, and the point is not dereferenced.
bool PointsExtension::HasReachableHomePoint(const Messages::Points& points) {
    return points.HomePoint && IsRechable(*points.HomePoint);
}

bool PointsExtension::HasReachableDeathPoint(const Messages::Points& points) {
    return points.DeathPoint && IsRechable(*points.DeathPoint);
}

std::string PointsExtension::GetText(const Messages::EntityTile& point, int fontSize) {
    return GetTileText(point.Region.Name, point.Tile, fontSize);
}

std::string PointsExtension::GetText(const Messages::RegionTile& point, int fontSize) {
    return GetTileText(point.Region.Name, point.Tile, fontSize);
}

std::string PointsExtension::GetTileText(const std::string& name, Point2 tile, int fontSize) {
    // Whole tiles, as the estate page and the map write a place.
    const Vector2 humane = MapPositionParser::PositionToHumaneTile(Terrain::Util::TilePositionToWorldPosition(tile));
    // The casts cut off the fraction, so 12.7 becomes 12.
    const std::string at = MapPositionParser::ToString(static_cast<int>(humane.x), static_cast<int>(humane.y));
    // A fontSize of -1 means plain text. Another value, say 20, wraps only the coordinates in a
    // size tag and leaves the name at its normal size.
    if (fontSize == -1) return L10N::T::Format("{0} {1}", name, at);
    return L10N::T::Format("{0} [size={2}]{1}[/size]", name, at, fontSize);
}

} // namespace Tarvish
