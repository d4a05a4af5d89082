// Bundles, as a visitor fetches them from where a host's gateway points: the index, and an archive that is unpacked
// into the device's cache. The first two bytes tell where the index ends. An archive is kept whole, within its
// folder, or not at all.
#include "app/assets/BundleLibrary.h"
#include "core/files/AppData.h"
#include "core/json/Json.h"
#include "engine/base/Bytes.h"
#include "fuzz/Fuzzer.h"

#include <stdexcept>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;

/// Every file of the data folder that lies outside the cache's folder of `bundle`.
std::vector<fs::path> FilesBeside(const fs::path& bundle) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(AppData::CombinePath(""))) {
        const auto [end, _] = std::ranges::mismatch(bundle, entry.path());
        if (!entry.is_directory() && end != bundle.end()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

const std::string_view FuzzerName = "bundles";

void Fuzz(std::span<const uint8_t> input) {
    if (input.size() < 2) return;
    const size_t indexSize = std::min<size_t>(input[0] | input[1] << 8, input.size() - 2);
    const std::string_view text = AsText(input.subspan(2));

    if (const auto index = Json::Read<AssetBundleInfoHolder>(text.substr(0, indexSize))) {
        const BundleLibrary library(*index, "http://127.0.0.1:9/bundles/");
        for (const AssetBundleItemInfo& item : index->ItemList) library.Find(item.Name);
    }

    const BundleCache::Version version{"http://127.0.0.1:9/bundles/preload", "1"};
    AppData::DeleteFolder("BundleCache");
    const fs::path folder = BundleCache::FolderOf(version);
    const auto before = FilesBeside(folder);
    const bool stored = BundleCache::Store(version, text.substr(indexSize));
    if (stored != BundleCache::IsCached(version)) throw std::logic_error("Stored, but not cached, or the other way");
    if (FilesBeside(folder) != before) throw std::logic_error("An archive left files outside its folder");
    if (stored) AssetBundle(folder).Find("river.prefab");
}

} // namespace Tarvish::Testing
