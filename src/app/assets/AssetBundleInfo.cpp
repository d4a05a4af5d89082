/*
 * Builds the index of the content's files, as items with flattened names and as one bundle for
 * each folder, and holds the rules for those names. `ReadAhead` starts the work on the shared
 * pool, and `OfContent` takes that result if the content's layout is still the same, or else makes
 * the index itself.
 */
#include "app/assets/AssetBundleInfo.h"

#include "core/text/Strings.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/base/WorkerPool.h"
#include "engine/io/Content.h"

#include <algorithm>
#include <filesystem>
#include <future>

namespace Tarvish {

// Flattens a path into one lower-case name: UI/River.png becomes ui$river.png, followed by
// `Extension`.
std::string AssetBundleItemInfo::GetUniqueName(std::string_view assetPath) {
    std::string name = Strings::ToLower(assetPath);
    std::ranges::replace_if(name, [](char symbol) { return symbol == '/' || symbol == '\\'; }, '$');
    return name.append(Extension);
}

// Puts a star in place of the extension, so UI/River.png gives ui$river.* before `Extension`.
std::string AssetBundleItemInfo::GetAnyKindName(std::string_view assetPath) {
    return GetUniqueName(std::filesystem::path(assetPath).replace_extension("*").native());
}

// Drops the last part: ui$icons$river.png leads to ui$icons. A name without '$' lies at the top,
// and its parent is `Extension` alone.
std::string AssetBundleItemInfo::GetParentName(std::string_view uniqueName) {
    const std::size_t separator = uniqueName.rfind('$');
    return Concat(uniqueName.substr(0, separator == uniqueName.npos ? 0 : separator), Extension);
}

std::string AssetBundleItemInfo::GetAssetName(std::string_view uniqueName) {
    // Without a '$', `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return Strings::ToLower(Strings::RemoveFromEnd(uniqueName.substr(uniqueName.rfind('$') + 1), Extension));
}

std::string AssetBundleItemInfo::GetCrcName(std::string_view fileName, std::string_view crc, std::string_view prefix) {
    std::string name = Concat(prefix, fileName);
    // The checksum goes before the extension: river with the checksum 1f becomes river.1f, then
    // `Extension`. A name shorter than `Extension` gets it at the end, as the position would
    // otherwise wrap below zero.
    return name.insert(name.size() - (name.size() < Extension.size() ? 0 : Extension.size()), Concat(".", crc));
}

namespace {

/// The index being made ahead, and the content's layout that it lists.
struct IndexAhead {
    std::future<AssetBundleInfoHolder> Index;
    uint64_t Layout = 0;
};

IndexAhead& Ahead() {
    static IndexAhead ahead;
    return ahead;
}

AssetBundleInfoHolder IndexContent() {
    AssetBundleInfoHolder index;
    OrderedMap<std::string, std::vector<std::string>> folders;
    for (const std::string& file : Content::List("")) {
        const std::string uniqueName = AssetBundleItemInfo::GetUniqueName(file);
        index.ItemList.push_back({.Name = uniqueName, .SavePerDirectory = true});
        // Tables and records name an asset by its source's extension, which baking changes.
        index.ItemList.push_back({.Name = AssetBundleItemInfo::GetAnyKindName(file), .SavePerDirectory = true});
        // Bundles are keyed by flattened folder names, but their items keep the content's own
        // spelling, by which the files are read.
        folders[AssetBundleItemInfo::GetParentName(uniqueName)].push_back(file);
    }
    for (const auto& [name, files] : folders) index.FileList.push_back({.Name = name, .Items = files});
    return index;
}

} // namespace

void AssetBundleInfoHolder::ReadAhead() {
    // Noted before the work starts, so that a change of layout during it makes the result count as
    // stale.
    Ahead().Layout = Content::Layout();
    Ahead().Index = WorkerPool::Shared().Run(IndexContent);
}

AssetBundleInfoHolder AssetBundleInfoHolder::OfContent() {
    // Moving the future out means that an index made ahead serves one call at most; later ones
    // find it invalid and index anew.
    if (std::future<AssetBundleInfoHolder> ahead = std::move(Ahead().Index);
        ahead.valid() && Ahead().Layout == Content::Layout()) {
        try {
            // Waits if the pool is still at work. Errors other than `std::future_error` pass on to
            // the caller.
            return ahead.get();
        } catch (const std::future_error&) {
            // The pool was stopped before it came to it.
        }
    }
    return IndexContent();
}

} // namespace Tarvish
