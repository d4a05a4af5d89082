// The player's own files. Every name is relative to the data folder, with "/" or "\" between its parts, and one that
// would lead out of that folder is refused like any other failure. Nothing here throws or logs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::AppData {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// The full path; empty for a name that is refused. A full path that lies inside the data folder is taken too.
std::filesystem::path CombinePath(std::string_view path);

/// Makes the folder and those on the way to it, after emptying it if `deletePrev`. Its full path; empty on failure.
std::filesystem::path CreateDirectory(std::string_view directoryPath, bool deletePrev = false);

// True when it is not there afterwards.
bool DeleteFolder(std::string_view path);
bool DeleteFile(std::string_view filename);

/// Replaces the file in one step. After a failure the old file is intact.
[[nodiscard]] bool WriteAllBytes(std::string_view filename, std::string_view bytes);
std::optional<std::string> ReadAllBytes(std::string_view filename);

// The sorted full paths whose names match a pattern with "*" and "?". A missing folder is created.
std::vector<std::filesystem::path> GetFiles(std::string_view directoryPath, std::string_view pattern = "*",
                                            SearchOption option = SearchOption::TopDirectoryOnly);
std::vector<std::filesystem::path> GetDirectories(std::string_view directoryPath, std::string_view pattern = "*",
                                                  SearchOption option = SearchOption::TopDirectoryOnly);

} // namespace Tarvish::AppData
