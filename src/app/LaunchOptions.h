// How the game is to be started, as the command line gives it.
#pragma once

#include "engine/window/Screen.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

enum class VexaCountry : int;

struct LaunchOptions {
    /// Where saves and preferences lie.
    std::filesystem::path DataFolder = DefaultDataFolder();
    bool UseMobileInterface = false;
    // These two win over the stored settings.
    std::string Locale;
    std::optional<Screen::Resolution> WindowSize;
    /// The account's country, which decides the shop's notices and coin kinds; guessed from the language if none.
    std::optional<VexaCountry> Country;
    /// Draws, but needs no display.
    bool Offscreen = false;
    /// Turns the developer tools on in any build.
    bool Developer = false;
    /// Online clusters that the title lists beside the local servers, as a name and a gateway address. Only a debug
    /// build, or one run with --developer, lists them.
    std::vector<std::pair<std::string, std::string>> Clusters;
    bool WantsHelp = false;

    static const std::string_view Usage;

    /// Throws `std::invalid_argument`, with a line for the user, on anything that it does not understand.
    static LaunchOptions Parse(std::span<const std::string_view> arguments);

    static std::filesystem::path DefaultDataFolder();
};

} // namespace Tarvish
