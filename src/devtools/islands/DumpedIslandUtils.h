// Fetches a dumped island, an archive of an island's terrain files kept in a web store of dumped islands, and unpacks
// it into its files by name. The download runs in the background: nothing waits for it on the main thread.
#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvish::Development {

namespace DumpedIslandUtils {

/// Bounds on what an archive from outside may hold, checked before anything is unpacked.
inline constexpr std::size_t MaxArchiveBytes = 64 << 20;
inline constexpr std::size_t MaxEntryBytes = 16 << 20;
inline constexpr std::size_t MaxEntries = 4096;

/// The store's address; the archive of a terrain lies under "common/terrains/terrains_{0}". Empty: none configured.
inline std::string StoreUrl;

using Files = OrderedMap<std::string, Bytes>;

/// The bytes at the address, or none when the request failed.
void Download(const std::string& url, Callback<void(std::optional<Bytes>)> done);
/// The archive's files in archive order; a later entry of a name replaces the earlier one. None when it is no archive
/// or breaks the bounds above.
std::optional<Files> Unpack(std::string_view archive);
void DownloadDumpedDatas(const std::string& requestUrl, Callback<void(std::optional<Files>)> done);

/// Downloads the terrain's archive, and tells whether it holds the whole island's biomes and a chunk "1,1" that reads.
void CheckTerrain(const std::string& terrainId, Callback<void(const std::string& outcome)> done);
/// The same check on an archive at hand.
std::string CheckFiles(const std::optional<Files>& files);

} // namespace DumpedIslandUtils

} // namespace Tarvish::Development
