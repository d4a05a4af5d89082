// A chunk's body from the gateway and its garden from the game server, as a visitor reads them. The first two bytes
// tell where the garden ends; a body either loads whole, or leaves the chunk as it was.
#include "fuzz/Fuzzer.h"
#include "world/terrain/ChunkData.h"

#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "chunks";

void Fuzz(std::span<const uint8_t> input) {
    if (input.size() < 2) return;
    const size_t gardenSize = std::min<size_t>(input[0] | input[1] << 8, input.size() - 2);
    const auto garden = input.subspan(2, gardenSize);
    const auto body = input.subspan(2 + gardenSize);

    ChunkData chunk{.Naturals = NaturalInfo::FromBytes(garden)};
    if (chunk.Naturals.size() != garden.size() / 6) throw std::logic_error("The garden lost or made up a plant");
    const ChunkData before = chunk;
    if (!chunk.LoadFromBytes(body)) {
        if (chunk.Landmarks != before.Landmarks || chunk.Biomes != before.Biomes)
            throw std::logic_error("A body that failed changed the chunk");
        return;
    }
    constexpr size_t Grids = ChunkData::BiomesLength + ChunkData::WaterLength + ChunkData::RiverLength;
    if (chunk.Landmarks.size() * LandmarkInfo::RawLandmarkDataSize != body.size() - Grids)
        throw std::logic_error("The landmarks do not fill the body");
    for (const NaturalInfo& natural : chunk.Naturals) chunk.ChangeNatural(natural);
}

} // namespace Tarvish::Testing
