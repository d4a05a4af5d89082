/*
 * Turns the bundle index into linked files and items, and loads a requested bundle only after
 * those it depends on. TryLoadBundleFile is called again in later frames for as long as it answers
 * Wait, and starts CoLoadFile where a file has not been begun. Requests and background downloads
 * share a file's state through CurrentStatus, Bundle and Queued.
 */
#include "app/assets/BundleLibrary.h"

#include "core/collections/Collections.h"
#include "core/collections/DictionaryIgnoreCase.h"

namespace Tarvish {
namespace {

constexpr int PrerequsitePriority = 500;
constexpr long MaxDownloads = 31;

/// Marks the file as failed if its routine ends, or is stopped, without having settled it.
struct LoadAttempt {
    std::shared_ptr<AssetBundleFile> File;

    // A file that has loaded keeps the status Loading, with Bundle set. Only Loading without a
    // bundle is a failure.
    ~LoadAttempt() {
        if (!File->Bundle && File->CurrentStatus == AssetBundleFile::Status::Loading) {
            File->CurrentStatus = AssetBundleFile::Status::Failed;
        }
    }
};

} // namespace

bool AssetBundleFile::IsPrerequisite() const {
    return Info.Priority > PrerequsitePriority;
}

void AssetBundleFile::Unload() {
    Bundle.reset();
    CurrentStatus = Status::None;
}

std::shared_ptr<void> AssetBundleItem::Load(Kind kind) {
    if (auto asset = Collections::Get(Loaded, kind)) return asset;
    const auto files = Parent->Bundle ? Parent->Bundle->Find(Name) : std::nullopt;
    // The right side is evaluated first, so a kind that throws leaves no entry. A null result does
    // not count as a hit above, so the next call tries again.
    if (files) Guarded([&] { Loaded[kind] = kind(*files); });
    return Collections::Get(Loaded, kind);
}

BundleLibrary::BundleLibrary(const AssetBundleInfoHolder& index, std::string_view urlRoot) {
    DictionaryIgnoreCase<std::shared_ptr<AssetBundleFile>> filesByName;
    for (const AssetBundleFileInfo& info : index.FileList) {
        const auto& file = _files.emplace_back(std::make_shared<AssetBundleFile>(info));
        if (!urlRoot.empty())
            file->Download = {AssetBundleItemInfo::GetCrcName(info.Name, info.Crc, urlRoot), info.Hash, info.Size};
        filesByName[info.Name] = file;
    }
    // A second pass, because a file may depend on one listed after it.
    for (const auto& file : _files) {
        for (const std::string& name : file->Info.Dependencies) {
            if (const auto dependency = Collections::Get(filesByName, name)) file->Dependencies.push_back(dependency);
        }
    }
    for (const auto& [name, savePerDirectory] : index.ItemList) {
        // With savePerDirectory, "water$river$river.prefab.bundle" is looked up as
        // "water$river.bundle", otherwise under its own name. An item whose file is not listed is
        // left out.
        const auto file =
            Collections::Get(filesByName, savePerDirectory ? AssetBundleItemInfo::GetParentName(name) : name);
        if (!file) continue;
        _items[Strings::ToLower(name)] =
            std::make_shared<AssetBundleItem>(AssetBundleItemInfo::GetAssetName(name), file);
    }
}

std::shared_ptr<AssetBundleItem> BundleLibrary::Find(std::string_view assetPath) const {
    if (assetPath.empty()) return nullptr;
    const auto exact = Collections::Get(_items, AssetBundleItemInfo::GetUniqueName(assetPath));
    return exact ? exact : Collections::Get(_items, AssetBundleItemInfo::GetAnyKindName(assetPath));
}

// If A and B depend on each other, asking for A asks for B, whose question about A is answered
// Complete. B therefore loads first and A after it.
BundleLibrary::LoadStatus BundleLibrary::TryLoadBundleFile(const std::shared_ptr<AssetBundleFile>& file) {
    // An index whose dependencies run in a circle must not take the stack with it.
    if (file->IsAskingDependencies) return LoadStatus::Complete;
    file->Queued = true;
    if (const LoadStatus status = TryLoadDependencies(*file); status != LoadStatus::Complete) return status;

    if (file->CurrentStatus == AssetBundleFile::Status::Failed) {
        // Back to None, so a failure is reported once and the next call starts a new load. The
        // manager's retry relies on this.
        file->Unload();
        return LoadStatus::Failed;
    }
    if (file->CurrentStatus == AssetBundleFile::Status::None) {
        std::erase_if(_loads, [](const RoutineHandle& load) { return !load.IsRunning(); });
        _loads.push_back(Routines::Start(this, CoLoadFile(file)));
    }
    return file->Bundle ? LoadStatus::Complete : LoadStatus::Wait;
}

BundleLibrary::LoadStatus BundleLibrary::TryLoadDependencies(AssetBundleFile& file) {
    LoadStatus worst = LoadStatus::Complete;
    file.IsAskingDependencies = true;
    // The rest are still asked after one has to wait, so that dependencies load side by side.
    for (const auto& dependency : file.Dependencies) worst = std::min(worst, TryLoadBundleFile(dependency.lock()));
    file.IsAskingDependencies = false;
    return worst;
}

Routine BundleLibrary::CoLoadFile(std::shared_ptr<AssetBundleFile> file, Callback<void(float)> progress, bool preload) {
    if (file->CurrentStatus == AssetBundleFile::Status::Loading) co_return;
    file->CurrentStatus = AssetBundleFile::Status::Loading;
    const LoadAttempt attempt{file};

    if (!file->IsCached()) {
        while (_requestLimiter.use_count() > MaxDownloads) co_await NextFrame();
        // The library holds one reference and each download one more. The wait above lets a
        // routine through at a count of 31 or less, so at most 31 downloads run at once.
        const std::shared_ptr<void> slot = _requestLimiter;
        co_await BundleCache::Fetch(*file->Download, progress);
        if (!file->IsCached()) co_return;
    }
    // A request may have set Queued during a background download. The bundle must then stay
    // loaded, since TryLoadBundleFile sees Loading and waits for it.
    if (preload && !file->Queued) {
        file->Unload();
    } else if (file->Download) {
        file->Bundle = std::make_unique<AssetBundle>(BundleCache::FolderOf(*file->Download));
    } else {
        file->Bundle = std::make_unique<AssetBundle>(file->Info.Items);
    }
}

void BundleLibrary::UnloadAll() {
    // Stopped first, or a routine could put a bundle back into a file already unloaded.
    for (RoutineHandle& load : std::exchange(_loads, {})) load.Stop();
    for (const auto& [name, item] : _items) item->Loaded.clear();
    for (const auto& file : _files) {
        file->Queued = false;
        file->Unload();
    }
}

} // namespace Tarvish
