// Whole files on disk, and the folder for the player's own. Any thread may read and write.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Tarvish::Files {

std::optional<std::string> Read(const std::filesystem::path& path);
/// As Read, telling a path where no plain file lies, for which `absent` is set, from one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, bool& absent);
/// The first bytes of the file, all of them if it holds no more.
std::optional<std::string> ReadStart(const std::filesystem::path& path, std::size_t most);

/// Replaces the file by way of a synced temporary one, making its folders. After a failure the old file is intact.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view bytes);
/// Takes each piece of a file's bytes in turn.
using Pieces = std::function<void(std::string_view)>;
/// As Write, with the bytes handed over a piece at a time by `produce`, so that a large file never stands whole in
/// memory. Should `produce` throw, the old file is left as it was and the exception passes on.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path,
                                    const std::function<void(const Pieces&)>& produce);

/// `name` below `root`; none if it is absolute or would lead out.
std::optional<std::filesystem::path> Confine(const std::filesystem::path& root, std::string_view name);

/// Where saves and preferences lie. Set at start-up.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

} // namespace Tarvish::Files
