// The baked content that ships with the program. Names are relative to its root and cannot leave it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Content {

/// The folder "content" beside the program's own folder.
const std::filesystem::path& Root();

/// Where a file lies, if it exists.
std::optional<std::filesystem::path> Locate(std::string_view name);
bool Exists(std::string_view name);
/// None, without a log line, if it does not exist.
std::optional<std::string> Read(std::string_view name);
/// The sorted names of the files anywhere below `folder` that end in `suffix`.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

/// Adds the files of a downloaded folder, ahead of those that ship, and takes them away again.
void Mount(const std::filesystem::path& folder);
void Unmount(const std::filesystem::path& folder);
/// Changes whenever a folder is added or taken away, or files are written, so that a listing made earlier can be
/// known to hold still.
uint64_t Layout();
/// Tells that files were written below a searched folder, which the listings made before do not know of. For tests.
void NoteWritten();

/// Makes the files of another folder take precedence; an empty path ends that. For tests.
void SetOverlay(std::filesystem::path folder);

} // namespace Tarvish::Content
