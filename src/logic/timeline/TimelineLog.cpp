/*
 * Turns the structure that a page entry names into its message form, with empty strings for absent
 * ids; a Tile of 12, 5, 30 becomes the point 12, 30.
 */
#include "logic/timeline/TimelineLog.h"

#include "net/messages/social/Timeline.h"

namespace Tarvish::Logic::Timeline {

Messages::ArtifactDigest TimelineLog::ArtifactDigest::ToArtifactDigest() const {
    constexpr std::size_t TileEntries = 3;
    return {.PrototypeId = PrototypeId.value_or(""),
            .EntityId = EntityId.value_or(""),
            .RegionId = RegionId.value_or(""),
            .Tile = Tile && Tile->size() >= TileEntries ? Point2((*Tile)[0], (*Tile)[2]) : Point2::zero};
}

} // namespace Tarvish::Logic::Timeline
