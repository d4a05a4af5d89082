/*
 * Keeps downloaded bundles as unpacked folders, found by address and version. Fetch downloads an
 * archive and hands it to Store, which unpacks it in a scratch folder and then renames that into
 * place. Whether the final folder exists is the only record of success, so callers ask IsCached
 * afterwards.
 */
#include "app/assets/BundleCache.h"

#include "core/files/AppData.h"
#include "core/formatting/Format.h"
#include "core/web/Http.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <memory>
#include <xxhash.h>
#include <zip.h>

namespace Tarvish::BundleCache {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t MaxUnpackedBytes = 512 << 20;
constexpr std::int64_t MaxEntries = 20'000;
/// Slower than this on the whole is a server that trickles rather than a slow line.
constexpr double SlowestBytesPerSecond = 32 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads straight from the given bytes, which must outlive it. A successful open takes
// over the source, so it is freed here only when opening fails.
Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) zip_source_free(source);
    return {archive, zip_discard};
}

// The caller bounds the entry's size, since that much is allocated before anything is read. An
// entry that holds less or more than its stated size is refused.
std::optional<std::string> ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is only tested by a read that meets the end.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

bool Unpack(zip_t* archive, const fs::path& folder) {
    const std::int64_t count = zip_get_num_entries(archive, 0);
    if (count > MaxEntries) return false;
    // A budget for the whole archive: after an entry of 500 MiB, 12 MiB are left, and a following
    // one of 13 MiB is refused before it is read.
    std::uint64_t room = MaxUnpackedBytes;
    for (std::int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0 || entry.size > room) return false;
        if (std::string_view(entry.name).ends_with('/')) continue;
        room -= entry.size;
        const auto path = Files::Confine(folder, entry.name);
        const auto bytes = ReadEntry(archive, entry);
        if (!path || !bytes || Files::Write(*path, *bytes)) return false;
    }
    return true;
}

} // namespace

bool IsCached(const Version& version) {
    std::error_code missing;
    return fs::is_directory(FolderOf(version), missing);
}

fs::path FolderOf(const Version& version) {
    // Address and version come from a server, so neither is used as a name.
    const std::string key = version.Url + "\n" + version.Hash;
    return AppData::CombinePath(Strings::Format("BundleCache/{0:x16}", XXH3_64bits(key.data(), key.size())));
}

double DownloadSeconds(std::int64_t size) {
    // At 32,768 bytes a second, a bundle of 3,276,800 bytes gets 100 seconds on top of the base. A
    // negative size counts as 0.
    return Http::Answers::TotalSeconds + static_cast<double>(std::max<std::int64_t>(size, 0)) / SlowestBytesPerSecond;
}

Routine Fetch(Version version, Callback<void(float)> progress) {
    if (IsCached(version)) co_return;
    const auto request = Http::Request(version.Url, {},
                                       {.DisableCache = true,
                                        .ConnectSeconds = Http::Answers::ConnectSeconds,
                                        .TotalSeconds = DownloadSeconds(version.Size)});
    if (!request) co_return;
    while (!request->IsDone()) {
        progress(request->Progress);
        co_await NextFrame();
    }
    if (const std::string* archive = Http::ProcessResult(*request)) Store(version, *archive);
}

// Runs without a co_await, so two fetches on one thread never share the scratch folder. The
// rename's error is not examined: if the final folder is already there, the bundle counts as
// cached all the same.
bool Store(const Version& version, std::string_view archive) {
    const Archive opened = OpenArchive(archive);
    if (!opened) return false;
    // Unpacked aside and moved in whole, so that a crash cannot leave half a bundle that counts as cached.
    const fs::path scratch = AppData::CreateDirectory("BundleCache/unpacking", true);
    std::error_code error;
    if (!scratch.empty() && Unpack(opened.get(), scratch)) fs::rename(scratch, FolderOf(version), error);
    AppData::DeleteFolder(scratch.native());
    return IsCached(version);
}

} // namespace Tarvish::BundleCache
