// What the player reads when the island of this device cannot be saved: where, why in their words, and what happens
// meanwhile.
#pragma once

#include <string>
#include <system_error>

namespace Tarvish::SaveFailure {

/// The heading of the message that tells of it.
std::string Title();
/// The notice once a save succeeds again.
std::string SavedAgain();
/// Why, in a player's words, for the usual causes (a full disk, a folder that went away, no right to write).
std::string Reason(std::error_code error);
/// The folder, the reason, and that it is tried again every `retrySeconds`; the folder is shown as plain text.
std::string Describe(const std::string& folder, std::error_code error, double retrySeconds);
/// A new character that could not be kept: the folder, the reason, and that it can be made again once that is mended.
std::string DescribeUnsavedCharacter(const std::string& folder, std::error_code error);

} // namespace Tarvish::SaveFailure
