// Serves assets by path. It reads the bundle index, fetches the bundle of a requested asset and those it depends on,
// and hands the asset over in a later frame. Paths match whatever their case.
//
//     AssetBundleManager::Instance()->RequestAsset<Prefab>(path, {this, &Chunk::PlaceLandmark});
#pragma once

#include "app/assets/Asset.h"
#include "core/scene/Singleton.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

class AssetBundle;
class BundleLibrary;
struct AssetBundleFile;
struct AssetBundleInfoHolder;
struct AssetBundleItem;

class AssetBundleManager : public Singleton<AssetBundleManager> {
    COMPONENT(AssetBundleManager, Singleton)

public:
    /// Cached: it was ready before the last reset, and its index still holds.
    NESTED_ENUM(Status, None, LoadInfo, LoadPreload, Ready, Failed, Cached);

    struct DownloadCallbacks {
        /// Before each try of a file, whose position counts from 1.
        Callback<void(int position, int retries, const std::string& fileName)> Progress;
        /// Within a file, 0 to 1.
        Callback<void(float)> DetailedProgress;
        Callback<void(bool success)> Complete;
        /// When given, told first what is not cached yet; positions then count only those files.
        Callback<void(int megabytes, int fileCount)> Filter;
    };

    /// The name of the built-in index, which covers the content that ships with the client. When it is empty, index
    /// and bundles come from the addresses given to `Initialize`.
    std::string InfoHolderName = "content";

    // Both lose their subscribers at a reset.
    Event<> BackgroundDownloadStarted;
    Event<> BackgroundDownloadCompleted;

    AssetBundleManager();
    ~AssetBundleManager() override;

    /// Reads the index; `CurrentStatus` turns Ready or Failed. The built-in index is ready at once.
    void Initialize(const std::string& infoHolderPath = {}, const std::string& urlRoot = {});
    Status CurrentStatus() const { return _hasPrecacheFailed ? Status::Failed : _status; }
    int TotalFileCount() const;
    int PrerequsitesCount() const;
    bool Contains(std::string_view assetPath) const;

    /// Calls back once, with the asset or with null; Asset.h lists the kinds. False when that happened at once: the
    /// manager is not ready, or the index does not have the path.
    template <class T>
    bool RequestAsset(std::string_view assetPath, Callback<void(std::shared_ptr<T>)> callback) {
        return RequestAsset(assetPath, &LoadAssetAs<T>, [callback](const std::shared_ptr<void>& asset) {
            callback(std::static_pointer_cast<T>(asset));
        });
    }

    /// The same for a `Prefab` of which only the original is wanted.
    bool RequestOriginal(std::string_view assetPath, Callback<void(const Node*)> callback);

    /// Lets go of the bundle that holds the asset.
    void UnloadAsset(std::string_view assetPath);
    /// Answers every pending request with null.
    void ClearRequests();
    /// Drops every bundle, and every request unanswered.
    void ClearAll();

    /// Fetches what the main scene needs without waiting. If any of it is missing, the status turns Failed.
    void PrecacheAssets();
    bool IsPrecachedAssetsReady() const { return _precachedAssets.size() == _precachedAssetsCount; }

    /// Null for a path that has not been precached.
    template <class T>
    std::shared_ptr<T> GetPrecachedAsset(std::string_view assetPath) {
        return std::static_pointer_cast<T>(GetPrecachedAsset(assetPath, &LoadAssetAs<T>));
    }

    /// The model that holds a player's reference clips.
    std::shared_ptr<Model> GetPlayerClip(bool male);
    /// "Water/Ocean/Ocean.prefab" gives "Water/Ocean/Ocean_HQ.prefab".
    static std::string GetHqAssetPath(std::string_view assetPath);

    // Both fill the device's cache and are ignored while either is running.
    /// Every file, the most urgent first; on the carrier's data only the prerequisites.
    void StartBackgroundDownloading(DownloadCallbacks callbacks);
    /// The files without which the game cannot start.
    void StartPrerequisiteLoading(DownloadCallbacks callbacks);
    /// The run ends after its present file, and reports completion.
    void StopBackgroundDownloading() { _download = {}; }

private:
    using AssetKind = std::shared_ptr<void> (*)(const AssetFiles&);
    using Finished = std::function<void(const std::shared_ptr<void>&)>;
    using FileList = std::vector<std::shared_ptr<AssetBundleFile>>;
    struct AssetBundleItemToLoad;

    bool CheckDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine CoLoadAssetBundleInfoHolder(std::string address, bool skipIfCached);
    Routine CoLoadPreloadFile(std::string crc, std::string hash);
    void UseIndex(const AssetBundleInfoHolder& index);

    bool RequestAsset(std::string_view assetPath, AssetKind kind, Finished finished);
    void Serve(const std::shared_ptr<AssetBundleItemToLoad>& request);
    std::shared_ptr<void> GetPrecachedAsset(std::string_view assetPath, AssetKind kind);
    void UnloadPrecachedAssets();

    void StartDownloading(FileList files, bool mobileDataAllowed, DownloadCallbacks callbacks);
    Routine CoBackgroundDownload(FileList files, bool mobileDataAllowed, DownloadCallbacks callbacks,
                                 std::shared_ptr<void> run);

    Status _status = Status::None;
    std::string _prevInfoHolderPath;
    std::string _urlRoot;
    RoutineHandle _indexRoutine;
    std::shared_ptr<BundleLibrary> _library;
    std::unique_ptr<AssetBundle> _preloadBundle;
    /// In the order in which they were made.
    std::vector<std::shared_ptr<AssetBundleItemToLoad>> _itemToLoad;
    /// By unique name.
    std::map<std::string, std::shared_ptr<AssetBundleItem>> _precachedAssets;
    std::size_t _precachedAssetsCount = 0;
    bool _hasPrecacheFailed = false;
    /// The paths asked for that no bundle holds, so that each is logged once.
    std::set<std::string, std::less<>> _missing;
    /// Stands for the download that is running; a run goes on while this is its own.
    std::shared_ptr<void> _download;
};

} // namespace Tarvish
