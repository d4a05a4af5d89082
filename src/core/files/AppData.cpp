/*
 * Maps every name to a path inside the data folder through `CombinePath`, then does the file work
 * with error codes instead of exceptions. An empty path is the sign of a refused name, and
 * `DeleteFolder`, `DeleteFile` and `WriteAllBytes` stop at it. Both listings share `List`, which
 * goes through `CreateDirectory` and so makes the folder it is about to read.
 */
#include "core/files/AppData.h"

#include "core/text/Strings.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <fnmatch.h>

namespace Tarvish::AppData {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> List(std::string_view directoryPath, std::string_view pattern, SearchOption option,
                           fs::file_type wanted) {
    std::vector<fs::path> found;
    const std::string wildcards(pattern);
    std::error_code error;
    // If the folder could not be made, the path is empty, the iterator sets `error` and the loop
    // never runs.
    fs::recursive_directory_iterator entry(CreateDirectory(directoryPath), error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Needed at every entry, since moving on turns recursion back on.
        if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        // A separate code, so that an entry whose status cannot be read is left out without ending
        // the walk.
        std::error_code unreadable;
        const bool matches = fnmatch(wildcards.c_str(), entry->path().filename().c_str(), 0) == 0;
        if (matches && entry->status(unreadable).type() == wanted) found.push_back(entry->path());
    }
    std::ranges::sort(found);
    return found;
}

} // namespace

fs::path CombinePath(std::string_view path) {
    if (Files::DataFolder().empty()) return {};
    // The trailing separator keeps a sibling such as "/data2/x" from losing "/data" as if it lay
    // inside that folder.
    const std::string base = Files::DataFolder() / "";
    return Files::Confine(base, Strings::Replace(Strings::RemoveFromBegin(path, base), "\\", "/")).value_or(fs::path());
}

fs::path CreateDirectory(std::string_view directoryPath, bool deletePrev) {
    if (deletePrev && !DeleteFolder(directoryPath)) return {};
    const fs::path folder = CombinePath(directoryPath);
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? fs::path() : folder;
}

bool DeleteFolder(std::string_view path) {
    const fs::path folder = CombinePath(path);
    std::error_code error;
    // A name that came out empty must not cost the player every save.
    if (folder.empty() || fs::equivalent(folder, Files::DataFolder(), error)) return false;
    // A folder that does not exist is no error here, so the result is true.
    fs::remove_all(folder, error);
    return !error;
}

bool DeleteFile(std::string_view filename) {
    const fs::path file = CombinePath(filename);
    std::error_code error;
    // `remove` would also take an empty folder, so folders are turned away first.
    if (file.empty() || fs::is_directory(file, error)) return false;
    fs::remove(file, error);
    return !error;
}

bool WriteAllBytes(std::string_view filename, std::string_view bytes) {
    const fs::path file = CombinePath(filename);
    return !file.empty() && !Files::Write(file, bytes);
}

std::optional<std::string> ReadAllBytes(std::string_view filename) {
    return Files::Read(CombinePath(filename));
}

std::vector<fs::path> GetFiles(std::string_view directoryPath, std::string_view pattern, SearchOption option) {
    return List(directoryPath, pattern, option, fs::file_type::regular);
}

std::vector<fs::path> GetDirectories(std::string_view directoryPath, std::string_view pattern, SearchOption option) {
    return List(directoryPath, pattern, option, fs::file_type::directory);
}

} // namespace Tarvish::AppData
