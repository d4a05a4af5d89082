/*
 * Turns the bytes of a zip archive into a TerrainData whose size comes from the archive's
 * metadata. LoadEntries fills the maps directly and returns only the metadata text, which
 * LoadTerrainInfo parses or replaces by defaults; the tile counts found there then decide how long
 * FitMap makes the biome, ocean and river maps. An entry that cannot be read is logged and becomes
 * an empty buffer, which for these three maps ends as zeros. Landmarks and garden are passed on at
 * whatever length they were read.
 */
#include "offline/world/TerrainLoader.h"

#include "core/json/Json.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <zip.h>

namespace Tarvish::Offline::TerrainLoader {
namespace {

constexpr int MaxSide = 2048;
// Rivers are the largest map, so they set the limit: 3 x 2049 x 2049 = 12,595,203 bytes for an
// island of 2048 tiles a side.
constexpr size_t MaxEntrySize = TerrainData::RiverBytesPerCorner * (MaxSide + 1) * (MaxSide + 1);

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads from `bytes` without copying them, so they must outlive it.
Archive OpenZip(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    // A successful open takes over the source; after a failed one it still belongs to this
    // function.
    if (!archive) zip_source_free(source);
    return archive;
}

Bytes LoadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    if (file && entry.size <= MaxEntrySize) {
        // Asking for one byte more makes the library reach the entry's end and test its checksum.
        Bytes bytes(entry.size + 1);
        // The read returns a signed count, -1 on failure. An entry of 10 bytes is asked for 11 and
        // must give exactly 10.
        if (std::cmp_equal(zip_fread(file.get(), bytes.data(), bytes.size()), entry.size)) {
            bytes.pop_back();
            return bytes;
        }
    }
    Log::Error(Concat("Cannot read the terrain entry ", entry.name));
    return {};
}

/// Returns the text of the metadata.
Bytes LoadEntries(std::string_view bytes, TerrainData& data) {
    const Archive archive = OpenZip(bytes);
    if (!archive) {
        Log::Error("A terrain is not a zip archive");
        return {};
    }

    Bytes info;
    const std::pair<std::string_view, Bytes*> targets[] = {
        {"whole.biomes", &data.Biomes},       {"whole.ocean", &data.Ocean},   {"whole.rivers", &data.Rivers},
        {"whole.landmarks", &data.Landmarks}, {"whole.garden", &data.Garden}, {"info.yml", &info},
    };
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0 || !entry.name) continue;
        const auto name = Strings::ToLower(entry.name);
        for (const auto& [ending, target] : targets) {
            // Only the ending counts, so a folder or prefix before it does no harm; of two entries
            // with the same ending the later one stays.
            if (name.ends_with(ending)) *target = LoadEntry(archive.get(), entry);
        }
    }
    return info;
}

TerrainInfoJson LoadTerrainInfo(const Bytes& json) {
    const auto isUsable = [](int side) { return side >= TerrainData::ChunkSide && side <= MaxSide; };
    auto info = Json::Read<TerrainInfoJson>(json, true);
    if (info && info->TileCount.size() >= 2 && isUsable(info->TileCount[0]) && isUsable(info->TileCount[1]))
        return *info;
    if (info) Log::Error("A terrain has no usable tile_count");

    return {.TileCount = {256, 256},
            .LakeBiome = "grassland",
            .RiverBiome = "temperate_forest",
            .OceanBiome = "warm_ocean",
            .RegionTemplate = FallbackTerrainId,
            .TileSet = "grassland",
            .ColorSet = "grassland",
            .EntryPoints = {{63, 71}}};
}

void FitMap(Bytes& map, size_t size) {
    // A map of the wrong length is zeroed as a whole rather than cut or padded, since its rows
    // would no longer line up with the island's width. A missing one is filled without logging.
    if (map.size() == size) return;
    if (!map.empty()) Log::Error(Concat("A terrain map has ", map.size(), " bytes where its island needs ", size));
    map.assign(size, 0);
}

} // namespace

TerrainData Load(const std::string& terrainId) {
    return LoadZip(Content::Read("offline/terrains/" + terrainId + ".zip").value_or(""));
}

TerrainData LoadZip(std::string_view archive) {
    TerrainData data;
    data.Info = LoadTerrainInfo(archive.empty() ? Bytes() : LoadEntries(archive, data));
    data.Width = data.Info.TileCount[0];
    data.Height = data.Info.TileCount[1];

    // For 256 x 256 tiles this is 257 x 257 = 66,049 corners, hence 65,536 bytes of biomes, 66,049
    // of ocean and 198,147 of rivers.
    const size_t corners = (data.Width + 1) * (data.Height + 1);
    FitMap(data.Biomes, data.Width * data.Height);
    FitMap(data.Ocean, corners);
    FitMap(data.Rivers, corners * TerrainData::RiverBytesPerCorner);
    return data;
}

} // namespace Tarvish::Offline::TerrainLoader
