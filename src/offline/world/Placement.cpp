#include "offline/world/Placement.h"

#include "core/shared/TileBiome.h"
#include "core/text/CatalogueText.h"
#include "data/islands/Naturals.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "offline/ClientHost.h"

#include <algorithm>

namespace Tarvish::Offline::Placement {
namespace {

using Messages::AppearArtifact;
using Messages::LocalizedText;
using Shared::Etc::Rotation;
using Shared::Region::Biome;

bool HasSize(const AppearArtifact& artifact) {
    return artifact.Size.x >= 1 && artifact.Size.y >= 1;
}

Point2 SizeOfKind(const Yaml::ArtifactPrototype& kind) {
    const auto& size = kind.size;
    return {std::max(1, size.size() > 0 ? size[0] : 1), std::max(1, size.size() > 1 ? size[1] : 1)};
}

/// A record without a size takes its blueprint's, as the game draws it.
Point2 FootprintOf(const AppearArtifact& artifact) {
    return HasSize(artifact) ? artifact.Size : SizeOfKind(Yaml::ArtifactPrototypeDict::GetOrEmpty(artifact.EntityType));
}

bool Covers(const AppearArtifact& artifact, Point2 tile) {
    const Point2 size = FootprintOf(artifact), offset = tile - artifact.Tile;
    return offset.x >= 0 && offset.y >= 0 && offset.x < size.x && offset.y < size.y;
}

int StoreysOf(const AppearArtifact& artifact) {
    return std::max(1, Yaml::ArtifactPrototypeDict::GetOrEmpty(artifact.EntityType).height);
}

bool IsHouse(const AppearArtifact& artifact) {
    return !artifact.Floor && artifact.Stories.value_or(0) > 0;
}

/// A house keeps some places of its footprint free (a stairwell, a hearth), named in its unturned frame.
bool IsFreePlace(const AppearArtifact& house, Point2 tile) {
    const Point2 inside = tile - house.Tile, last = FootprintOf(house) - Point2::one;
    Point2 mapped = inside;
    switch (house.Rotation) {
    case Rotation::Quarter: mapped = {inside.y, last.x - inside.x}; break;
    case Rotation::Half: mapped = {last.x - inside.x, last.y - inside.y}; break;
    case Rotation::ThreeQuarter: mapped = {last.y - inside.y, inside.x}; break;
    default: break;
    }
    const auto& banned = Yaml::ArtifactPrototypeDict::GetOrEmpty(house.EntityType).unoccupiable_tiles;
    return std::ranges::none_of(banned, [mapped](const std::vector<int>& place) {
        return place.size() >= 2 && place[0] == mapped.x && place[1] == mapped.y;
    });
}

/// The name travels as the table's entry, so that each reader (a visitor too) reads it in its own language.
LocalizedText InTheWay(const CatalogueText* name) {
    if (!name || name->ToString().empty())
        return LocalizedText::Entry("이미 다른 것이 자리를 차지하고 있습니다. 먼저 치워 주세요.");
    return LocalizedText::Entry("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.", {*name});
}

LocalizedText InTheWay(const AppearArtifact& artifact) {
    const auto* blueprint = Yaml::ArtifactPrototypeDict::GetBlueprint(artifact.EntityType);
    return InTheWay(blueprint ? &blueprint->name : nullptr);
}

LocalizedText InTheWay(const NaturalInfo& natural) {
    const auto* kind = Yaml::NaturalDict::Get(natural.EntityType);
    return InTheWay(kind ? &kind->name : nullptr);
}

/// What the build grid asks first of any tile: that it is on the island, and that the map lets things stand there.
std::optional<LocalizedText> MapRefusal(std::optional<uint8_t> raw) {
    if (!raw) return LocalizedText::Entry("섬 밖에는 지을 수 없습니다.");
    if (Terrain::Util::IsCollidableMasked(*raw) || Terrain::Util::IsNotPlantableMasked(*raw))
        return LocalizedText::Entry("이곳의 땅에는 지을 수 없습니다.");
    return std::nullopt;
}

/// A kind's biomes are the waters and lands that it spans, and its depths how deep the water under it may stand at the
/// tile's shallowest corner (a bridge needs some); with neither it stands on land.
std::optional<LocalizedText> TileGroundRefusal(Point2 tile, const Yaml::ArtifactPrototype& kind, const Ground& ground) {
    const auto raw = ground.Terrain.BiomeAt(tile);
    if (auto refusal = MapRefusal(raw)) return refusal;
    const Biome biome = Terrain::Util::GetUnmaskedBiome(*raw);
    const auto& biomes = kind.biomes;
    const bool spansWater = !biomes.empty() || kind.depth_min || kind.depth_max;
    if (!spansWater && Terrain::Util::IsWater(biome)) return LocalizedText::Entry("물 위에는 지을 수 없습니다.");
    if (!biomes.empty() && std::ranges::find(biomes, biome) == biomes.end())
        return LocalizedText::Entry("이런 땅에는 지을 수 없는 것입니다.");
    const float depth = ground.Terrain.TileMinDepth(tile, ClientHost::Current().WaterDepthRules()).value_or(0);
    if (kind.depth_min && depth < *kind.depth_min) return LocalizedText::Entry("물이 너무 얕습니다.");
    if (kind.depth_max && depth > *kind.depth_max) return LocalizedText::Entry("물이 너무 깊습니다.");
    return std::nullopt;
}

std::optional<LocalizedText> TileRefusal(const AppearArtifact& placed, Point2 tile, const Standing& standing) {
    const AppearArtifact* house = nullptr;
    for (const auto& [id, other] : standing) {
        if (id == placed.EntityId || other.Floor || !Covers(other, tile)) continue;
        // On the ground only one thing stands on a tile; inside, the house is the ground.
        if (!placed.Floor || !IsHouse(other)) return InTheWay(other);
        house = &other;
    }
    if (!placed.Floor) return std::nullopt;

    if (!house) return LocalizedText::Entry("집 안에만 놓을 수 있습니다.");
    const int floor = *placed.Floor, top = floor + StoreysOf(placed);
    if (floor < 0 || top > *house->Stories) return LocalizedText::Entry("이 집은 그만큼 높지 않습니다.");
    if (house->States.BuildingState != Shared::Building::BuildingState::Completed)
        return LocalizedText::Entry("집을 다 지은 뒤에 놓을 수 있습니다.");
    if (!IsFreePlace(*house, tile)) return LocalizedText::Entry("그 자리에는 놓을 수 없습니다.");
    for (const auto& [id, other] : standing) {
        if (id == placed.EntityId || !other.Floor || !Covers(other, tile)) continue;
        const int otherFloor = *other.Floor, otherTop = otherFloor + StoreysOf(other);
        if (floor < otherTop && otherFloor < top)
            return LocalizedText::Entry("그 자리에는 이미 다른 것이 놓여 있습니다.");
    }
    return std::nullopt;
}

/// The first refusal of any tile of the footprint.
template <class TileRule>
std::optional<LocalizedText> FootprintRefusal(const AppearArtifact& placed, const TileRule& refusal) {
    const Point2 size = FootprintOf(placed);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (auto refused = refusal(placed.Tile + Point2(x, y))) return refused;
        }
    }
    return std::nullopt;
}

/// How far from the island's entry a landing is looked for: a chunk and a half each way.
constexpr int LandingReach = 24;

} // namespace

std::optional<LocalizedText> Refusal(const AppearArtifact& placed, const Standing& standing) {
    return FootprintRefusal(placed, [&](Point2 tile) { return TileRefusal(placed, tile, standing); });
}

std::optional<LocalizedText> GroundRefusal(const AppearArtifact& placed, const Ground& ground) {
    const auto& kind = Yaml::ArtifactPrototypeDict::GetOrEmpty(placed.EntityType);
    return FootprintRefusal(placed, [&](Point2 tile) -> std::optional<LocalizedText> {
        if (auto refusal = TileGroundRefusal(tile, kind, ground)) return refusal;
        const auto natural = placed.Floor ? std::nullopt : ground.Naturals.At(tile);
        return natural ? std::optional(InTheWay(*natural)) : std::nullopt;
    });
}

std::optional<LocalizedText> GrowthRefusal(const AppearArtifact& placed, const Ground& ground) {
    if (placed.Floor) return std::nullopt;
    return FootprintRefusal(placed, [&](Point2 tile) -> std::optional<LocalizedText> {
        const auto natural = ground.Naturals.At(tile);
        return natural ? std::optional(InTheWay(*natural)) : std::nullopt;
    });
}

std::optional<LocalizedText> ShapeRefusal(const AppearArtifact& placed) {
    const auto& kind = Yaml::ArtifactPrototypeDict::GetOrEmpty(placed.EntityType);
    const Point2 own = SizeOfKind(kind), size = placed.Size;
    const bool isTurned = placed.Rotation == Rotation::Quarter || placed.Rotation == Rotation::ThreeQuarter;
    const Point2 unturned = isTurned ? Point2(size.y, size.x) : size;
    const bool isSized =
        !HasSize(placed) || (kind.is_size_variable ? unturned.x <= own.x && unturned.y <= own.y : unturned == own);
    // A storey on top of a gate or a bench would hold furniture, and a character, in the air.
    const bool isStoreyed = placed.Stories.value_or(1) <= 1 || kind.is_size_variable;
    if (isSized && isStoreyed) return std::nullopt;
    return LocalizedText::Entry("이 크기로는 지을 수 없습니다.");
}

// The build panel gives a natural object no waters of its own: it reaches into the shallows, whose depth the island
// does not keep, so its ground is held only to the map's own bans.
std::optional<LocalizedText> NaturalRefusal(Point2 tile, const Standing& standing, const Ground& ground) {
    if (auto refusal = MapRefusal(ground.Terrain.BiomeAt(tile))) return refusal;
    if (const auto natural = ground.Naturals.At(tile)) return InTheWay(*natural);
    for (const auto& [id, other] : standing) {
        if (Covers(other, tile)) return InTheWay(other);
    }
    return std::nullopt;
}

Point2 LandingCorner(Point2 entry, const Standing& standing, const Ground& ground) {
    // A shell or a flower on the beach is walked over, and ground where nothing may be built; a structure is not, nor
    // ground that the map makes a wall of, nor water.
    const auto isClear = [&](Point2 tile) {
        const auto raw = ground.Terrain.BiomeAt(tile);
        if (!raw || Terrain::Util::IsCollidableMasked(*raw) ||
            Terrain::Util::IsWater(Terrain::Util::GetUnmaskedBiome(*raw)))
            return false;
        return std::ranges::none_of(standing, [tile](const auto& placed) { return Covers(placed.second, tile); });
    };
    // The four tiles that meet at a corner are those below and to the left of it, and the tile itself.
    const auto isFree = [&](Point2 corner) {
        return isClear(corner) && isClear(corner - Point2(1, 0)) && isClear(corner - Point2(0, 1)) &&
               isClear(corner - Point2::one);
    };
    // Ring by ring outward, so that the landing stays as near the island's entry as the ground lets it.
    for (int reach = 0; reach <= LandingReach; ++reach) {
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const bool onRing = std::max(std::abs(x), std::abs(y)) == reach;
                if (onRing && isFree(entry + Point2(x, y))) return entry + Point2(x, y);
            }
        }
    }
    return entry;
}

} // namespace Tarvish::Offline::Placement
