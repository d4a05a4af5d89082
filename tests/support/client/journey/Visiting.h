// What the journeys between two devices share: the host's device at the far end of a cable, the voyage there by the
// island finder, and the one other player that a visitor meets.
#pragma once

#include "support/client/journey/OtherGame.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {
class PlayerBehavior;
}

namespace Tarvish::Testing {

class Player;

/// Starts the journey on a device of its own, with an empty data folder, at the far end of a cable.
/// The host speaks the visitor's language unless the journey names another: what the host refuses, it words itself.
class HostDevice {
public:
    /// `prepare`, when given, fills the host's empty data folder before its game starts.
    HostDevice(const Player& visitor, std::vector<std::string> journey,
               const std::function<void(const std::filesystem::path&)>& prepare = {});

    static std::filesystem::path Folder();
    static std::filesystem::path Data();

    OtherGame Game;

private:
    static std::vector<std::string> Prepare(const Player& visitor, std::vector<std::string> journey,
                                            const std::function<void(const std::filesystem::path&)>& prepare);
};

/// Answers the question whether to sail to that address.
void ConfirmVoyage(Player& player, std::string_view address);
/// Finds the host by its player's name on the local network, and lands there.
void VisitByFinder(Player& player, std::string_view hostName);
/// A visit that has ended on its own takes the player home: waits until the title has given it up, lands on the own
/// island, reads why the visit ended in the box there, in which the reason's first line (a source text) shows, and
/// closes it. Returns the reason as the game gave it.
/// A `heading` given (a source text) is the one the box must show above the reason.
std::string ExpectSentHome(Player& player, const std::string& reason, std::string_view picture, double patience,
                           std::string_view heading = {});
/// Null unless exactly one other player is there.
const PlayerBehavior* Companion();

} // namespace Tarvish::Testing
