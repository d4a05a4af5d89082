/*
 * Keeps a list of file names and finds in it the ones that make up an asset. A bundle over a
 * folder also mounts that folder into the content when it is made and unmounts it when it is
 * destroyed.
 */
#include "app/assets/AssetBundle.h"

#include "core/text/Strings.h"
#include "engine/io/Content.h"

#include <algorithm>

namespace Tarvish {

namespace fs = std::filesystem;

AssetBundle::AssetBundle(fs::path folder) : _mounted(std::move(folder)) {
    // With an error code, a folder that cannot be opened gives no entries instead of an exception.
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_mounted, unreadable)) {
        if (entry.is_regular_file(unreadable)) _names.push_back(entry.path().lexically_relative(_mounted));
    }
    // Directories are walked in no set order; sorting makes the order of `Find`'s results
    // repeatable.
    std::ranges::sort(_names);
    Content::Mount(_mounted);
}

AssetBundle::~AssetBundle() {
    // Empty for a bundle over shipped files, which mounted nothing.
    if (!_mounted.empty()) Content::Unmount(_mounted);
}

std::optional<AssetFiles> AssetBundle::Find(std::string_view assetName) const {
    const auto stemOf = [](std::string_view file) { return file.substr(0, file.rfind('.')); };
    AssetFiles files;
    for (const std::string& name : _names) {
        const std::string_view file = std::string_view(name).substr(name.rfind('/') + 1);
        if (!Strings::EqualsIgnoreCase(stemOf(file), stemOf(assetName))) continue;
        // An exact match of the extension goes to the front, where `Names` promises it.
        files.Names.insert(Strings::EqualsIgnoreCase(file, assetName) ? files.Names.begin() : files.Names.end(), name);
    }
    return files.Names.empty() ? std::nullopt : std::optional(files);
}

} // namespace Tarvish
