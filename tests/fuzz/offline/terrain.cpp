// Island archives. Whatever the input, the loader must give an island whose chunks can be served.
#include "fuzz/Fuzzer.h"
#include "offline/world/Garden.h"
#include "offline/world/TerrainLoader.h"

namespace Tarvish::Testing {

const std::string_view FuzzerName = "terrain";

void Fuzz(std::span<const uint8_t> input) {
    const auto terrain = Offline::TerrainLoader::LoadZip(AsText(input));
    Offline::WorldContext world;
    const Offline::Garden garden(terrain, world);
    terrain.EntryPoint();
    terrain.InfoAsJson();
    terrain.LandmarksByChunk();
    for (const Point2 chunk : {Point2(0, 0), terrain.NumChunks() - Point2::one}) {
        if (!terrain.HasChunk(chunk)) throw std::logic_error("The island has no chunks");
        terrain.GetChunkBiomes(chunk);
        terrain.GetChunkOcean(chunk);
        terrain.GetChunkRiver(chunk);
        garden.OfChunk(chunk);
    }
}

} // namespace Tarvish::Testing
