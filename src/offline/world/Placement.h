// Whether a structure or a natural object may stand where it is asked for, by the build grid's rules, read from the
// island's own ground and from the structures and naturals that it keeps: the tiles' records of any client may be stale
// or wrong, and a stranger's client may send any tile at all.
#pragma once

#include "net/messages/structures/Artifacts.h"
#include "offline/world/Garden.h"

#include <optional>

namespace Tarvish::Offline::Placement {

using Standing = OrderedMap<std::string, Messages::AppearArtifact>;

/// The island's ground and what grows on it.
struct Ground {
    const TerrainData& Terrain;
    const Garden& Naturals;
};

/// None when `placed` may stand among what stands; else the reason, in the player's words. Something with a floor
/// stands inside a finished house, on a free place of a storey that the house has; anything else needs ground that
/// nothing stands on.
std::optional<Messages::LocalizedText> Refusal(const Messages::AppearArtifact& placed, const Standing& standing);
/// The same for the ground under it: the island's map must let things stand there, and not on water unless the kind
/// names the waters that it spans or the depths that it stands in, which the water there must have; outside, nothing
/// may grow there.
std::optional<Messages::LocalizedText> GroundRefusal(const Messages::AppearArtifact& placed, const Ground& ground);
/// The part of that which any builder's own grid applies whatever the ground: nothing stands where something grows.
std::optional<Messages::LocalizedText> GrowthRefusal(const Messages::AppearArtifact& placed, const Ground& ground);
/// The same for its footprint, which the build panel gives as its kind's own, turned as it stands, or for a kind of
/// variable size as one no larger on either side (a record without a size takes its kind's); and only a kind of
/// variable size is built more than a storey high.
std::optional<Messages::LocalizedText> ShapeRefusal(const Messages::AppearArtifact& placed);
/// Both for a natural object, which the build panel places as it places a structure of one tile outside.
std::optional<Messages::LocalizedText> NaturalRefusal(Point2 tile, const Standing& standing, const Ground& ground);
/// Where a character that comes ashore at `entry` (a tile's corner, as the island's entry is) stands: the nearest
/// corner to it whose four tiles are dry land that the map lets one walk on, with no structure on them, so that nobody
/// lands inside the walls of what somebody built by the landing; `entry` itself when no corner near it is free.
Point2 LandingCorner(Point2 entry, const Standing& standing, const Ground& ground);

} // namespace Tarvish::Offline::Placement
