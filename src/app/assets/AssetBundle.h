// An open bundle: a set of files that are part of the content for as long as it lives.
#pragma once

#include "app/assets/Asset.h"

#include <filesystem>
#include <optional>

namespace Tarvish {

class AssetBundle {
public:
    /// Over files that ship with the client.
    explicit AssetBundle(std::vector<std::string> contentNames) : _names(std::move(contentNames)) {}
    /// Over an unpacked download, whose files are laid out as in the content.
    explicit AssetBundle(std::filesystem::path folder);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    /// The files named like `assetName` ("river.prefab"), whatever their folder, case and extension.
    std::optional<AssetFiles> Find(std::string_view assetName) const;

private:
    std::vector<std::string> _names;
    std::filesystem::path _mounted;
};

} // namespace Tarvish
