#include "offline/saves/WorldContext.h"

#include "engine/base/Strings.h"
#include "engine/base/WorkerPool.h"
#include "engine/reflect/TypeOf.h"
#include "offline/saves/SaveFile.h"

#include <future>
#include <map>
#include <mutex>

namespace Tarvish::Offline {
namespace {

/// A save being read on the worker pool, with the time it had been written when the reading began.
struct ReadingAhead {
    std::filesystem::file_time_type Written;
    std::future<std::optional<WorldContext>> Read;
};

std::mutex readAheadLock;
std::map<std::filesystem::path, ReadingAhead> readingAhead;

std::optional<std::filesystem::file_time_type> WriteTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    return error ? std::nullopt : std::optional(written);
}

std::optional<WorldContext> Read(const std::filesystem::path& path) {
    WorldContext context;
    if (!SaveFile::Read(path, Reflect::TypeOf<WorldContext>(), &context)) return std::nullopt;
    // Read entry by entry, a built-up island's structures would keep room for as many again for as long as it is open.
    context.Artifacts.shrink_to_fit();
    context.ArtifactAddOns.shrink_to_fit();
    context.ArtifactMannequins.shrink_to_fit();
    context.AddedNatural.shrink_to_fit();
    context.RemovedNatural.shrink_to_fit();
    context.Initialize(path);
    return context;
}

} // namespace

std::string WorldContext::GetBasePath(const std::string& key) {
    return Concat(SaveFile::RootFolder, "/", key);
}

std::filesystem::path WorldContext::MakePath(int slot, const std::string& key) {
    return SaveFile::MakePath(slot, key, Extension);
}

std::optional<WorldContext> WorldContext::Load(const std::filesystem::path& path) {
    std::optional<ReadingAhead> ahead;
    {
        std::lock_guard lock(readAheadLock);
        if (auto found = readingAhead.find(path); found != readingAhead.end()) {
            ahead = std::move(found->second);
            readingAhead.erase(found);
        }
    }
    if (ahead) {
        // Waited for even when it is stale, so that no reading outlives the files' owner.
        std::optional<WorldContext> read = ahead->Read.get();
        if (WriteTime(path) == ahead->Written) return read;
    }
    return Read(path);
}

void WorldContext::ReadAhead(const std::filesystem::path& path) {
    const auto written = WriteTime(path);
    if (!written) return;
    std::lock_guard lock(readAheadLock);
    if (readingAhead.contains(path)) return;
    readingAhead[path] = {*written, WorkerPool::Shared().Run([path] { return Read(path); })};
}

void WorldContext::DropReadAheads() {
    std::map<std::filesystem::path, ReadingAhead> dropped;
    {
        std::lock_guard lock(readAheadLock);
        dropped.swap(readingAhead);
    }
    for (auto& [path, ahead] : dropped) ahead.Read.wait();
}

std::error_code WorldContext::Save(bool persistent) {
    if (Persistent && !persistent) return {};
    Persistent = persistent;
    return SaveFile::Write(Path, Reflect::TypeOf<WorldContext>(), this);
}

} // namespace Tarvish::Offline
