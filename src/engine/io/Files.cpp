#include "engine/io/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarvish::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryPrefix = ".writing-";
/// No write takes this long, so an older temporary file is not another process's work in progress.
constexpr std::chrono::minutes AbandonedAfter{10};

fs::path dataFolder;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

/// Makes a rename survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Clears away what a process that was killed in the middle of a write has left.
void RemoveAbandonedWrites(const fs::path& folder) {
    const auto limit = fs::file_time_type::clock::now() - AbandonedAfter;
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().filename().native().starts_with(TemporaryPrefix) && entry->last_write_time(ignored) < limit)
            fs::remove(*entry, ignored);
    }
}

} // namespace

std::optional<std::string> Read(const fs::path& path) {
    bool absent = false;
    return Read(path, absent);
}

std::optional<std::string> Read(const fs::path& path, bool& absent) {
    // Straight from the system: the game reads thousands of files as it starts, and a stream and a look at the size
    // before the opening cost more than the reading of most.
    absent = false;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        absent = errno == ENOENT || errno == ENOTDIR;
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat status{};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        absent = true;
    } else {
        bytes.emplace(static_cast<std::size_t>(status.st_size), '\0');
        for (std::size_t done = 0; bytes && done < bytes->size();) {
            const auto got = read(file, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            // One that shrank while it was read is not read whole.
            if (got <= 0)
                bytes.reset();
            else
                done += static_cast<std::size_t>(got);
        }
    }
    close(file);
    return bytes;
}

std::optional<std::string> ReadStart(const fs::path& path, std::size_t most) {
    std::string bytes(most, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    file.read(bytes.data(), std::ssize(bytes));
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::error_code Write(const fs::path& path, std::string_view bytes) {
    return Write(path, [bytes](const Pieces& give) { give(bytes); });
}

std::error_code Write(const fs::path& path, const std::function<void(const Pieces&)>& produce) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    std::string temporary = (folder / TemporaryPrefix).concat("XXXXXX");
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return LastError();
    try {
        // After a failed write the rest is still produced, and not written.
        produce([&](std::string_view piece) {
            if (!error) error = WriteAll(file, piece);
        });
    } catch (...) {
        close(file);
        unlink(temporary.c_str());
        throw;
    }
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    if (!error) fs::rename(temporary, path, error);
    if (error)
        unlink(temporary.c_str());
    else
        SyncFolder(folder);
    return error;
}

std::optional<fs::path> Confine(const fs::path& root, std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    const bool leadsOut = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    if (leadsOut || name.find('\0') != std::string_view::npos) return std::nullopt;
    return root / relative;
}

const fs::path& DataFolder() {
    return dataFolder;
}

void SetDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
    RemoveAbandonedWrites(dataFolder);
}

} // namespace Tarvish::Files
