/*
 * Reads a chunk's body into its grids and landmarks, supplies the shared border chunk, and updates
 * natural objects tile by tile.
 */
#include "world/terrain/ChunkData.h"

#include "core/shared/Region.h"

namespace Tarvish {

const std::shared_ptr<const ChunkData>& ChunkData::GetBorderChunk() {
    static const std::shared_ptr<const ChunkData> border = [] {
        auto data = std::make_shared<ChunkData>();
        data->Biomes.fill(uint8_t(Shared::Region::Biome::WarmOcean));
        data->WaterData.Bytes.fill(WaterData::FullDepth);
        return data;
    }();
    return border;
}

bool ChunkData::LoadFromBytes(std::span<const uint8_t> body) {
    // 324 bytes of biomes, 289 of water and 867 of rivers, so the landmarks start at byte 1480.
    constexpr size_t GridsLength = BiomesLength + WaterLength + RiverLength;
    if (body.size() < GridsLength) return false;
    // The landmarks are parsed before anything is written, so that a failure leaves the chunk as
    // it was.
    auto landmarks = LandmarkInfo::FromBytes(body.subspan(GridsLength));
    if (!landmarks) return false;

    std::ranges::copy(body.first(BiomesLength), Biomes.begin());
    std::ranges::copy(body.subspan(BiomesLength, WaterLength), WaterData.Bytes.begin());
    std::ranges::copy(body.subspan(BiomesLength + WaterLength, RiverLength), RiverData.emplace().Bytes.begin());
    Landmarks = std::move(*landmarks);
    return true;
}

void ChunkData::ChangeNatural(const NaturalInfo& natural) {
    const auto present = std::ranges::find(Naturals, natural.Tile(), &NaturalInfo::Tile);
    // A removal comes as a record too: it overwrites the old one, and the list does not shrink.
    if (present != Naturals.end())
        *present = natural;
    else
        Naturals.push_back(natural);
}

} // namespace Tarvish
