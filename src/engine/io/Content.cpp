/*
 * Finds content files by name in a stack of folders, where a file in a mounted folder hides one of
 * the same name further down. Lookups work on a snapshot of the stack, and a counter rises with
 * each change so that callers can notice it by comparing Layout values.
 */
#include "engine/io/Content.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Tarvish::Content {
namespace {

namespace fs = std::filesystem;

/// The folders that come before the root, the first foremost. Other threads read content too.
struct Layers {
    std::mutex Lock;
    std::vector<fs::path> Folders;
    uint64_t Changes = 0;
};

Layers& Mounted() {
    static auto& layers = *new Layers; // Never destroyed: static destructors may still unmount.
    return layers;
}

// Returns a copy so that the lock is not held while the disk is read. The root comes last, as the
// fallback.
std::vector<fs::path> SearchPath() {
    const std::scoped_lock lock(Mounted().Lock);
    std::vector<fs::path> folders = Mounted().Folders;
    folders.push_back(Root());
    return folders;
}

} // namespace

const fs::path& Root() {
    // Goes two levels up from the executable: /opt/game/bin/game gives /opt/game/content.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return root;
}

std::optional<fs::path> Locate(std::string_view name) {
    for (const auto& folder : SearchPath()) {
        std::error_code error;
        if (auto path = Files::Confine(folder, name); path && fs::is_regular_file(*path, error)) return path;
    }
    return std::nullopt;
}

bool Exists(std::string_view name) {
    return Locate(name).has_value();
}

std::optional<std::string> Read(std::string_view name) {
    // Each folder is tried by opening the file there: asking first whether it is there would cost as much again.
    for (const auto& folder : SearchPath()) {
        const auto path = Files::Confine(folder, name);
        if (!path) return std::nullopt;
        bool absent = false;
        // Only a file reported absent lets the search go on; any other failure ends it with null
        // rather than falling back to a lower folder's version.
        if (auto bytes = Files::Read(*path, absent); bytes || !absent) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    // The set merges a name found in several folders into one entry and sorts the result.
    std::set<std::string> names;
    for (const auto& root : SearchPath()) {
        const auto start = Files::Confine(root, folder);
        if (!start) continue;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(*start, error)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                names.insert(entry.path().lexically_relative(root));
        }
    }
    return {names.begin(), names.end()};
}

void Mount(const fs::path& folder) {
    const std::scoped_lock lock(Mounted().Lock);
    Mounted().Folders.insert(Mounted().Folders.begin(), folder);
    ++Mounted().Changes;
}

void Unmount(const fs::path& folder) {
    const std::scoped_lock lock(Mounted().Lock);
    auto& folders = Mounted().Folders;
    // Takes away only the foremost match, so a folder mounted twice remains once. The counter
    // rises even when nothing matched.
    if (const auto found = std::ranges::find(folders, folder); found != folders.end()) folders.erase(found);
    ++Mounted().Changes;
}

void NoteWritten() {
    const std::scoped_lock lock(Mounted().Lock);
    ++Mounted().Changes;
}

uint64_t Layout() {
    const std::scoped_lock lock(Mounted().Lock);
    return Mounted().Changes;
}

void SetOverlay(fs::path folder) {
    static fs::path overlay;
    // The previous overlay goes before the new one is mounted, so at most one is in place; an
    // empty folder just removes it.
    Unmount(std::exchange(overlay, folder));
    if (!folder.empty()) Mount(folder);
}

} // namespace Tarvish::Content
