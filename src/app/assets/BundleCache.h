// Downloaded bundles on the device, by address and version. A bundle travels as a zip archive and is kept unpacked.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Tarvish::BundleCache {

struct Version {
    std::string Url;
    std::string Hash;
    /// As the index gives it; 0 where it gives none, as for the small preload bundle.
    std::int64_t Size = 0;
};

/// How long its download may take in all: a server's small answer's bound, and as long again as its size takes at the
/// slowest rate that still counts as downloading. A server that trickles holds neither the title nor an asset for good.
double DownloadSeconds(std::int64_t size);

bool IsCached(const Version& version);
/// Where its files lie once it is cached.
std::filesystem::path FolderOf(const Version& version);

/// Downloads the bundle unless it is cached, telling the progress (0 to 1) once a frame, within `DownloadSeconds`.
/// `IsCached` tells how it went.
Routine Fetch(Version version, Callback<void(float)> progress = {});

/// Unpacks an archive into the cache. False, leaving nothing behind, for one that is damaged, too large, or holds a
/// name that leads out of its folder.
bool Store(const Version& version, std::string_view archive);

} // namespace Tarvish::BundleCache
