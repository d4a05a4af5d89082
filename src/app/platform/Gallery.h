// Keeps pictures that the player takes: the device's gallery takes them where it has one; the file stays in the game's
// own data folder. A picture never replaces an earlier one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvish::Gallery {

/// The bytes of an encoded picture; `extension` is ".png" or ".jpeg". Without a name the file is named by the local
/// date and time, "yyyy-MM-dd hh-mm-ss". The file written, or none when it could not be.
std::optional<std::filesystem::path> Save(std::string_view picture, std::string_view extension,
                                          std::optional<std::string> fileName = std::nullopt);

/// "yyyy-MM-dd hh-mm-ss" of the local time, the hours on the twelve-hour clock.
std::string DefaultName(double unixSeconds);
/// "yyyy-MM-dd HH-mm-ss" of the local time, on the 24-hour clock: the developers' captures.
std::string DevelopmentName(double unixSeconds);

} // namespace Tarvish::Gallery
