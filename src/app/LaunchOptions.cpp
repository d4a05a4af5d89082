/*
 * Turns the command line into a `LaunchOptions` in one pass from left to right. `Parse` matches
 * each option by name, takes the argument after it where the option needs a value, and has the
 * small helpers check or convert it; they throw `std::invalid_argument` with a line for the user.
 * The result is only data, and a field whose option is absent keeps its default. A repeated option
 * replaces its earlier value, but --cluster adds to a list.
 */
#include "app/LaunchOptions.h"

#include "app/platform/VexaCountry.h"

#include "core/collections/Collections.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Tarvish {
namespace {

// Both bounds are allowed: 240x16384 passes, 239x720 does not.
constexpr int SmallestSide = 240;
constexpr int LargestSide = 16384;

// The result views `value` and not the list, which may be a temporary that ends with the call, as
// it is for --interface.
std::string_view OneOf(std::string_view option, std::string_view value, const std::vector<std::string>& choices) {
    if (Collections::Contains(choices, value)) return value;
    throw std::invalid_argument(Concat(option, " takes one of ", Strings::Join(choices, ", ")));
}

Screen::Resolution ParseSize(std::string_view text) {
    std::vector<int> sides;
    for (const std::string& side : Strings::Split(text, 'x')) sides.push_back(Strings::ToInt(side));
    // The count is tested first, since `min` and `max` need a range that is not empty. A text such
    // as 1280x720x2 gives three sides and is refused here.
    if (sides.size() != 2 || std::ranges::min(sides) < SmallestSide || std::ranges::max(sides) > LargestSide) {
        throw std::invalid_argument("--size takes a width and a height, such as 1280x720");
    }
    return {sides[0], sides[1]};
}

std::pair<std::string, std::string> ParseCluster(std::string_view text) {
    const auto equals = text.find('=');
    // Splits at the first '=', so the address may hold more of them. Without one, `equals + 1`
    // would wrap to 0 and take the whole text as the address.
    const std::string url(equals == text.npos ? "" : text.substr(equals + 1));
    if (equals == 0 || equals == text.npos || !(url.starts_with("http://") || url.starts_with("https://")))
        throw std::invalid_argument("--cluster takes a name and a gateway, such as test=http://127.0.0.1:8190");
    return {std::string(text.substr(0, equals)), url};
}

/// A country by its name, such as Japan, or by its ISO 3166 number, such as 392.
VexaCountry ParseCountry(std::string_view text) {
    // ETC is not taken by name: it has no digits either, and so ends at the error below.
    if (auto named = EnumFromName<VexaCountry>(text); named && *named != VexaCountry::ETC) return *named;
    // `all_of` is true of an empty text, which therefore needs its own test.
    const bool numeric = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    // Four digits at most, so that the number, up to 9999, fits an int.
    if (numeric && text.size() <= 4) {
        const auto country = static_cast<VexaCountry>(Strings::ToInt(text));
        // The enum's underlying type is int, so the cast is valid for any number; having a name is
        // what makes it a country.
        if (!EnumName(country).empty()) return country;
    }
    throw std::invalid_argument("--country takes a country's name or number, such as Japan or 392");
}

} // namespace

// `Parse` does not read this text: an option added there needs its line here as well.
const std::string_view LaunchOptions::Usage = R"(Usage: tarvish [OPTION...]
  --data-dir DIR         keep saves and preferences there instead of in $XDG_DATA_HOME/tarvish
  --interface pc|mobile  which family of screens to use (default: pc)
  --locale CODE          the language for this run, such as en_US or ko_KR
  --country NAME         the account's country, such as Korea or Japan (default: from the language)
  --size WIDTHxHEIGHT    the size of the window
  --offscreen            draw without a display
  --developer            turn the developer tools on
  --cluster NAME=URL     list the online cluster whose gateway is at URL on the title (debug or developer only)
  --help                 show this text
)";

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> arguments) {
    LaunchOptions options;
    // The header has no step, because the body moves `next` past the option and, through
    // `takeValue`, past its value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // An empty argument counts as missing. Any other is taken as it stands, even one that
        // looks like an option: after --data-dir, --help is a folder's name.
        const auto takeValue = [&] {
            if (next == arguments.end() || next->empty()) throw std::invalid_argument(Concat(option, " needs a value"));
            return *next++;
        };
        if (option == "--data-dir")
            options.DataFolder = takeValue();
        else if (option == "--interface")
            options.UseMobileInterface = OneOf(option, takeValue(), {"pc", "mobile"}) == "mobile";
        else if (option == "--locale")
            options.Locale = OneOf(option, takeValue(), LocalizeSystem::AvailableLocales());
        else if (option == "--country")
            options.Country = ParseCountry(takeValue());
        else if (option == "--size")
            options.WindowSize = ParseSize(takeValue());
        else if (option == "--offscreen")
            options.Offscreen = true;
        else if (option == "--developer")
            options.Developer = true;
        else if (option == "--cluster")
            options.Clusters.push_back(ParseCluster(takeValue()));
        else if (option == "--help")
            options.WantsHelp = true;
        else
            throw std::invalid_argument(Concat("Unknown option ", option));
    }
    // --help does not end the loop, so a bad option after it still throws.
    return options;
}

// XDG_DATA_HOME counts only if it is absolute; unset, empty or relative, it gives way to HOME.
// With HOME at /home/me the result is /home/me/.local/share/tarvish.
std::filesystem::path LaunchOptions::DefaultDataFolder() {
    const auto variable = [](const char* name) {
        // `getenv` gives null for an unset variable, from which no path may be made.
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "tarvish";
}

} // namespace Tarvish
