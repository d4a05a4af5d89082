#include "devtools/islands/DumpedIslandUtils.h"

#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "world/terrain/ChunkData.h"

#include <memory>
#include <zip.h>

namespace Tarvish::Development::DumpedIslandUtils {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenZip(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

/// Reads what the entry really holds, never more than the bound, whatever size the archive states for it.
std::optional<Bytes> LoadEntry(zip_t* archive, zip_uint64_t index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!file) return std::nullopt;
    Bytes bytes;
    std::uint8_t chunk[16 << 10];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), chunk, sizeof chunk);
        if (read < 0) return std::nullopt;
        if (read == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(read) > MaxEntryBytes) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
}

} // namespace

void Download(const std::string& url, Callback<void(std::optional<Bytes>)> done) {
    const auto finish = [done](const std::string* body, const HttpClient::Response&) {
        done(body ? std::optional(Bytes(body->begin(), body->end())) : std::nullopt);
    };
    try {
        if (!Http::Request(url, {Forever(), finish}, {.DisableCache = true, .MaxBytes = MaxArchiveBytes})) done({});
    } catch (const std::invalid_argument&) {
        done({});
    }
}

std::optional<Files> Unpack(std::string_view bytes) {
    const Archive archive = OpenZip(bytes);
    if (!archive) return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > MaxEntries) return std::nullopt;
    Files files;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        auto entry = name ? LoadEntry(archive.get(), index) : std::nullopt;
        if (!entry) return std::nullopt;
        files.erase(name);
        files[name] = std::move(*entry);
    }
    return files;
}

void DownloadDumpedDatas(const std::string& requestUrl, Callback<void(std::optional<Files>)> done) {
    Download(requestUrl,
             {Forever(), [done](std::optional<Bytes> bytes) {
                  if (!bytes) return done({});
                  done(Unpack(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
              }});
}

std::string CheckFiles(const std::optional<Files>& files) {
    if (!files) return "the archive could not be fetched or unpacked";
    if (!files->count("whole.biomes")) return "the archive has no whole.biomes";
    const auto chunk = files->find("1,1");
    if (chunk == files->end()) return "the archive has no chunk 1,1";
    ChunkData data;
    return data.LoadFromBytes(chunk->second) ? "the chunk 1,1 reads" : "the chunk 1,1 does not read";
}

void CheckTerrain(const std::string& terrainId, Callback<void(const std::string& outcome)> done) {
    if (StoreUrl.empty()) return done("no store of dumped islands is configured");
    const std::string url = Concat(StoreUrl, "/", L10N::T::Format("common/terrains/terrains_{0}", terrainId));
    DownloadDumpedDatas(url, {Forever(), [done](std::optional<Files> files) { done(CheckFiles(files)); }});
}

} // namespace Tarvish::Development::DumpedIslandUtils
