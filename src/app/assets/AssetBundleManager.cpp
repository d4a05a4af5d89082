/*
 * Answers requests for assets by path, on top of a BundleLibrary built from the bundle index.
 * Initialize takes that index from the client's own content or from a server, and for a server
 * loads the preload bundle too before the status turns Ready. From then on RequestAsset queues
 * items, and OnUpdate asks the library for their bundles until the asset or null can be handed to
 * the callbacks. Downloads ahead of need run beside this in a coroutine that goes on while
 * _download holds its token.
 */
#include "app/assets/AssetBundleManager.h"

#include "app/GameManager.h"
#include "app/assets/BundleLibrary.h"
#include "app/platform/Platform.h"
#include "core/collections/Collections.h"
#include "core/files/AppData.h"
#include "core/logging/Debug.h"
#include "core/web/Http.h"
#include "engine/app/Handset.h"
#include "engine/base/Strings.h"
#include "engine/render/model/Model.h"

namespace Tarvish {
namespace {

constexpr int MaxRetryCount = 1;
constexpr double InternetCheckWaitTime = 2;
constexpr std::int64_t BytesPerMegabyte = 1'000'000;
/// A line for each of many thousand bundle files and assets.
constexpr std::size_t MaxIndexBytes = 32 << 20;

constexpr std::string_view MaleClipPath = "models/pc/male/_anim/m_reference_clips.asset";
constexpr std::string_view FemaleClipPath = "models/pc/female/_anim/f_reference_clips.asset";

std::vector<std::string> PrecacheList() {
    std::vector<std::string> paths{std::string(MaleClipPath), std::string(FemaleClipPath), "Water/River/River.prefab"};
    for (const char* water : {"Water/Ocean/Ocean.prefab", "Water/Lake/Lake.prefab"}) {
        paths.push_back(Platform::Instance().UsePCRenderer() ? AssetBundleManager::GetHqAssetPath(water) : water);
    }
    return paths;
}

/// In a folder of its own: the address comes from a server, and must not be able to name any other file of ours.
std::string SavedIndexName(std::string_view address) {
    return Concat("BundleIndex/", address.substr(address.find_last_of("/\\") + 1));
}

} // namespace

struct AssetBundleManager::AssetBundleItemToLoad {
    std::shared_ptr<AssetBundleItem> Item;
    AssetKind ReqType = nullptr;
    std::vector<AssetBundleManager::Finished> Finished;
    int RetryCount = 0;

    // Callers take the entry out of _itemToLoad first. Otherwise a callback that asks for the same
    // asset again would append to Finished while this loop walks it.
    void Finish(const std::shared_ptr<void>& asset) const {
        for (const auto& finished : Finished) finished(asset);
    }
};

DEFINE_COMPONENT(AssetBundleManager, InfoHolderName);

AssetBundleManager::AssetBundleManager() : _library(std::make_shared<BundleLibrary>()) {}

AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::OnAwake() {
    if (Used) GameManager::Reset.Add(this, &AssetBundleManager::ClearAll);
}

void AssetBundleManager::OnDestroy() {
    ClearAll();
    _preloadBundle.reset();
}

void AssetBundleManager::Initialize(const std::string& infoHolderPath, const std::string& urlRoot) {
    // A failed precache is recorded beside _status, not in it, so it is moved over here. That
    // rules out skipIfCached below and makes the index routine ask the server again instead of
    // relying on the saved copy.
    if (std::exchange(_hasPrecacheFailed, false)) _status = Status::Failed;
    const bool isBuiltIn = !InfoHolderName.empty() || !Platform::Instance().UseAssetBundle();
    if (!isBuiltIn && (infoHolderPath.empty() || urlRoot.empty())) {
        _status = Status::Failed;
        return;
    }
    const std::string address = isBuiltIn ? InfoHolderName : infoHolderPath;
    const std::string root = isBuiltIn ? "" : urlRoot;
    // Cached survives ClearAll together with the library's index, so the same address and root can
    // be taken up again without building a new library.
    const bool skipIfCached =
        address == _prevInfoHolderPath && root == _urlRoot && (_status == Status::Ready || _status == Status::Cached);
    _prevInfoHolderPath = address;
    _urlRoot = root;
    // A routine still waiting for an earlier address could otherwise finish later and replace the
    // index chosen now.
    _indexRoutine.Stop();
    if (isBuiltIn) {
        if (!skipIfCached) UseIndex(AssetBundleInfoHolder::OfContent());
        _status = Status::Ready;
    } else {
        _indexRoutine = StartRoutine(CoLoadAssetBundleInfoHolder(address, skipIfCached));
    }
}

// Asks the server only if there is no saved index, it does not parse, or the last attempt failed.
// The fetched text takes its place only if it parses, so after a failed fetch a readable saved
// copy still serves.
Routine AssetBundleManager::CoLoadAssetBundleInfoHolder(std::string address, bool skipIfCached) {
    const bool failedBefore = std::exchange(_status, Status::LoadInfo) == Status::Failed;
    const std::string savedName = SavedIndexName(address);
    // A saved copy that no longer reads, or that has just led to a failure, is fetched again.
    auto index = Json::Read<AssetBundleInfoHolder>(AppData::ReadAllBytes(savedName).value_or(""));
    bool isFromCache = true;
    if (!index || failedBefore) {
        // The title waits for it: it is bounded as a server's small answers are, though it may be larger.
        const auto request =
            Http::Request(address, {}, Http::SmallAnswer({.DisableCache = failedBefore}, true, MaxIndexBytes));
        while (request && !request->IsDone()) co_await NextFrame();
        const std::string* body = request ? Http::ProcessResult(*request, &isFromCache) : nullptr;
        if (auto fetched = Json::Read<AssetBundleInfoHolder>(body ? *body : "")) {
            index = std::move(fetched);
            if (!AppData::WriteAllBytes(savedName, *body)) Debug::LogError("Cannot save the bundle index " + savedName);
        }
    }

    if (!index) {
        _status = Status::Failed;
    } else if (skipIfCached && isFromCache) {
        // The library still has this index, and ClearAll leaves the preload bundle alone, so
        // neither is loaded again.
        _status = Status::Ready;
    } else {
        UseIndex(*index);
        co_await CoLoadPreloadFile(index->PreloadCrc, index->PreloadHash);
    }
}

// The order matters. The status leaves Ready first, so that a callback answered by ClearRequests
// cannot queue a new item of the old library; its request is refused at once. The old library
// stops its loads before it is replaced, while a running download keeps its own reference until
// its present file is done.
void AssetBundleManager::UseIndex(const AssetBundleInfoHolder& index) {
    _status = Status::LoadInfo;
    ClearRequests();
    UnloadPrecachedAssets();
    StopBackgroundDownloading();
    _library->UnloadAll();
    _library = std::make_shared<BundleLibrary>(index, _urlRoot);
}

Routine AssetBundleManager::CoLoadPreloadFile(std::string crc, std::string hash) {
    _status = Status::LoadPreload;
    _preloadBundle.reset();
    const BundleCache::Version preload{AssetBundleItemInfo::GetCrcName(AssetBundleItemInfo::PreloadName, crc, _urlRoot),
                                       hash};
    co_await BundleCache::Fetch(preload);
    // Fetch reports no result, so the cache is asked. Without this bundle the status is Failed,
    // and no asset is served even though the index was read.
    if (BundleCache::IsCached(preload)) _preloadBundle = std::make_unique<AssetBundle>(BundleCache::FolderOf(preload));
    _status = _preloadBundle ? Status::Ready : Status::Failed;
}

int AssetBundleManager::TotalFileCount() const {
    return static_cast<int>(_library->Files().size());
}

int AssetBundleManager::PrerequsitesCount() const {
    return static_cast<int>(std::ranges::count_if(_library->Files(), &AssetBundleFile::IsPrerequisite));
}

bool AssetBundleManager::Contains(std::string_view assetPath) const {
    return _library->Find(assetPath) != nullptr;
}

bool AssetBundleManager::RequestAsset(std::string_view assetPath, AssetKind kind, Finished finished) {
    const auto item = _status == Status::Ready ? _library->Find(assetPath) : nullptr;
    if (!item) {
        // A path that the ready bundles do not hold is content that the build never made: said once, it fails a test.
        if (_status == Status::Ready && !assetPath.empty() && _missing.insert(std::string(assetPath)).second)
            Debug::LogError(Concat("No asset at ", assetPath));
        finished(nullptr);
        return false;
    }
    // A second request for the same item and kind joins the first and gives it a fresh retry
    // count. The same item as another kind is an entry of its own.
    auto pending = std::ranges::find_if(
        _itemToLoad, [&](const auto& request) { return request->Item == item && request->ReqType == kind; });
    if (pending == _itemToLoad.end())
        pending = _itemToLoad.insert(pending, std::make_shared<AssetBundleItemToLoad>(item, kind));
    (*pending)->Finished.push_back(std::move(finished));
    (*pending)->RetryCount = 0;
    return true;
}

void AssetBundleManager::OnUpdate() {
    // Over a copy, since a callback may make further requests or end all of them.
    for (const auto& request : std::vector(_itemToLoad.rbegin(), _itemToLoad.rend())) {
        // Checked before each request, newest first: a callback just run may have replaced the
        // index, which ends Ready, or removed this entry, which must not be answered twice.
        if (_status == Status::Ready && Collections::Contains(_itemToLoad, request)) Serve(request);
    }
}

// On the first failure RetryCount becomes 1 and the entry stays; the library has reset the failed
// file by then, so the next frame's call starts a new load. On the second it becomes 2, which is
// over MaxRetryCount, and the callbacks get null.
void AssetBundleManager::Serve(const std::shared_ptr<AssetBundleItemToLoad>& request) {
    using enum BundleLibrary::LoadStatus;
    const auto status = _library->TryLoadBundleFile(request->Item->Parent);
    if (status == Wait || (status == Failed && ++request->RetryCount <= MaxRetryCount)) return;
    std::erase(_itemToLoad, request);
    request->Finish(status == Complete ? request->Item->Load(request->ReqType) : nullptr);
}

bool AssetBundleManager::RequestOriginal(std::string_view assetPath, Callback<void(const Node*)> callback) {
    return RequestAsset(assetPath, &LoadAssetAs<Prefab>, [callback](const std::shared_ptr<void>& asset) {
        callback(asset ? static_cast<const Prefab*>(asset.get())->Original() : nullptr);
    });
}

void AssetBundleManager::UnloadAsset(std::string_view assetPath) {
    const auto item = _status == Status::Ready ? _library->Find(assetPath) : nullptr;
    if (!item || !item->Parent->Bundle) return;
    item->Parent->Unload();
    item->Loaded.clear();
}

void AssetBundleManager::ClearRequests() {
    // Emptied before the callbacks run, so that a request made by one of them goes into the new
    // list instead of changing the one being walked.
    const auto pending = std::exchange(_itemToLoad, {});
    for (auto request = pending.rbegin(); request != pending.rend(); ++request) (*request)->Finish(nullptr);
}

// Keeps _library and its index, which Initialize needs for Cached. Dropping _download matters
// because a stopped routine never reaches the line that releases it, and StartDownloading ignores
// calls while it is set. A second call in a row turns Cached into None.
void AssetBundleManager::ClearAll() {
    _itemToLoad.clear();
    StopAllRoutines();
    _download = {};
    _library->UnloadAll();
    UnloadPrecachedAssets();
    // Only an index that was ready is trusted to serve the next start as it stands.
    _status = _status == Status::Ready ? Status::Cached : Status::None;
    BackgroundDownloadStarted.Clear();
    BackgroundDownloadCompleted.Clear();
}

void AssetBundleManager::PrecacheAssets() {
    UnloadPrecachedAssets();
    const std::vector<std::string> paths = PrecacheList();
    // Set before any request, since one can be answered at once. A path that fails leaves the map
    // short, for example 4 entries against a count of 5, so IsPrecachedAssetsReady stays false.
    _precachedAssetsCount = paths.size();
    for (const std::string& path : paths) {
        RequestAsset(path, &LoadAssetAs<AssetFiles>, [this, path](const std::shared_ptr<void>& asset) {
            if (asset) {
                _precachedAssets[AssetBundleItemInfo::GetUniqueName(path)] = _library->Find(path);
                // The players' clips are parsed while the title is still shown; the island is made with them.
                if (path == MaleClipPath || path == FemaleClipPath)
                    Model::ReadAhead(std::static_pointer_cast<AssetFiles>(asset)->Stem());
            } else {
                Debug::LogError("Precache Asset is invalid : " + path);
                _hasPrecacheFailed = true;
            }
        });
    }
}

// The item is kept, not one parsed form, so a file precached as AssetFiles can be loaded here as a
// Model.
std::shared_ptr<void> AssetBundleManager::GetPrecachedAsset(std::string_view assetPath, AssetKind kind) {
    const auto item = Collections::Get(_precachedAssets, AssetBundleItemInfo::GetUniqueName(assetPath));
    return item ? item->Load(kind) : nullptr;
}

std::shared_ptr<Model> AssetBundleManager::GetPlayerClip(bool male) {
    return GetPrecachedAsset<Model>(male ? MaleClipPath : FemaleClipPath);
}

std::string AssetBundleManager::GetHqAssetPath(std::string_view assetPath) {
    std::filesystem::path path(assetPath);
    return path.replace_filename(path.stem().native() + "_HQ" + path.extension().native());
}

void AssetBundleManager::UnloadPrecachedAssets() {
    _precachedAssets.clear();
    _precachedAssetsCount = 0;
    _hasPrecacheFailed = false;
}

void AssetBundleManager::StartBackgroundDownloading(DownloadCallbacks callbacks) {
    FileList files = _library->Files();
    // Stable, so files of equal priority keep the order of the index.
    std::ranges::stable_sort(files, std::greater(), [](const auto& file) { return file->Info.Priority; });
    StartDownloading(std::move(files), false, std::move(callbacks));
}

void AssetBundleManager::StartPrerequisiteLoading(DownloadCallbacks callbacks) {
    FileList files = _library->Files();
    std::erase_if(files, [](const auto& file) { return !file->IsPrerequisite(); });
    StartDownloading(std::move(files), true, std::move(callbacks));
}

void AssetBundleManager::StartDownloading(FileList files, bool mobileDataAllowed, DownloadCallbacks callbacks) {
    if (_download) return;
    // Only the address of this object counts. A run compares it with _download, so after a stop
    // and a new start the old run finds a different token and ends.
    _download = std::make_shared<char>();
    StartRoutine(CoBackgroundDownload(std::move(files), mobileDataAllowed, std::move(callbacks), _download));
}

Routine AssetBundleManager::CoBackgroundDownload(FileList files, bool mobileDataAllowed, DownloadCallbacks callbacks,
                                                 std::shared_ptr<void> run) {
    // Kept alive in case a new index replaces it during a file.
    const std::shared_ptr<BundleLibrary> library = _library;
    BackgroundDownloadStarted.Raise();
    if (callbacks.Filter) {
        std::erase_if(files, [](const auto& file) { return file->IsCached(); });
        std::int64_t bytes = 0;
        for (const auto& file : files) bytes += file->Info.Size;
        // Rounded up: 2,500,000 bytes are told as 3 megabytes, and a single byte as 1.
        callbacks.Filter(static_cast<int>((bytes + BytesPerMegabyte - 1) / BytesPerMegabyte),
                         static_cast<int>(files.size()));
    }

    int retries = 0;
    // The position moves on only past a cached file or one put off on mobile data, so a file that
    // another routine is loading is looked at again after two seconds. A failed file brings
    // retries to 1, which ends the run and reports false to Complete.
    for (std::size_t position = 0; position < files.size() && _download == run && retries < MaxRetryCount;) {
        const auto& file = files[position];
        if (!file->IsCached()) {
            callbacks.Progress(static_cast<int>(position) + 1, retries, file->Info.Name);
            // What can wait is not fetched over the player's carrier; the file stays for a later run.
            if (!mobileDataAllowed && !file->IsPrerequisite() && Handset::Current().IsOnMobileData()) {
                co_await Seconds(InternetCheckWaitTime);
                ++position;
                continue;
            }
            // The last argument asks for the cache only: CoLoadFile lets the file go again unless
            // a request has queued it in the meantime.
            co_await library->CoLoadFile(file, callbacks.DetailedProgress, true);
        }
        if (file->IsCached()) {
            retries = 0;
            ++position;
        } else if (file->CurrentStatus != AssetBundleFile::Status::Failed || ++retries < MaxRetryCount) {
            // A request is fetching the same file.
            co_await Seconds(InternetCheckWaitTime);
        }
    }
    // After a stop a newer run may already be under way, and its token must not be cleared.
    if (_download == run) _download = {};
    callbacks.Complete(retries < MaxRetryCount);
    BackgroundDownloadCompleted.Raise();
}

} // namespace Tarvish
