// The bundle files and assets of one index, and the loading of those files.
#pragma once

#include "app/assets/AssetBundle.h"
#include "app/assets/AssetBundleInfo.h"
#include "app/assets/BundleCache.h"

#include <map>
#include <unordered_map>

namespace Tarvish {

struct AssetBundleFile {
    /// A file that has its bundle stays Loading.
    enum class Status { None, Loading, Failed };

    AssetBundleFileInfo Info;
    /// None for a file that ships with the client.
    std::optional<BundleCache::Version> Download;
    std::vector<std::weak_ptr<AssetBundleFile>> Dependencies;

    Status CurrentStatus = Status::None;
    /// A request has needed it since the last reset.
    bool Queued = false;
    bool IsAskingDependencies = false;
    std::unique_ptr<AssetBundle> Bundle;

    bool IsPrerequisite() const;
    bool IsCached() const { return !Download || BundleCache::IsCached(*Download); }
    void Unload();
};

struct AssetBundleItem {
    using Kind = std::shared_ptr<void> (*)(const AssetFiles&);

    /// Its name inside the bundle.
    std::string Name;
    std::shared_ptr<AssetBundleFile> Parent;
    std::map<Kind, std::shared_ptr<void>> Loaded;

    /// From the parent's bundle, once for each kind. Null when that fails.
    std::shared_ptr<void> Load(Kind kind);
};

class BundleLibrary : public Owner {
public:
    enum class LoadStatus { Failed, Wait, Complete };

    BundleLibrary() = default;
    /// Without a root address, the index describes the client's own content.
    BundleLibrary(const AssetBundleInfoHolder& index, std::string_view urlRoot);

    /// In the order of the index.
    const std::vector<std::shared_ptr<AssetBundleFile>>& Files() const { return _files; }
    std::shared_ptr<AssetBundleItem> Find(std::string_view assetPath) const;

    /// Moves the file and those it depends on one step towards being loaded. After a failure, the next call tries anew.
    LoadStatus TryLoadBundleFile(const std::shared_ptr<AssetBundleFile>& file);

    /// With `preload`, a file that nobody has asked for only goes into the device's cache.
    Routine CoLoadFile(std::shared_ptr<AssetBundleFile> file, Callback<void(float)> progress = {},
                       bool preload = false);

    /// Ends its downloads and lets go of every bundle and asset.
    void UnloadAll();

private:
    LoadStatus TryLoadDependencies(AssetBundleFile& file);

    std::vector<std::shared_ptr<AssetBundleFile>> _files;
    /// By unique name.
    std::unordered_map<std::string, std::shared_ptr<AssetBundleItem>> _items;
    /// Every download in flight holds a copy.
    std::shared_ptr<void> _requestLimiter = std::make_shared<char>();
    std::vector<RoutineHandle> _loads;
};

} // namespace Tarvish
