// The keys under which content/localize/settings.json names the pages, entries and options of the settings menu.
#pragma once

#include "engine/base/Strings.h"

#include <string>
#include <string_view>

namespace Tarvish::SettingTexts {

inline std::string NameKey(std::string_view pageOrEntry) {
    return Concat("#config_", pageOrEntry);
}

inline std::string ButtonKey(std::string_view entry) {
    return Concat("#config_button_", entry);
}

inline std::string OptionKey(std::string_view entry, std::string_view option) {
    return Concat("#config_", entry, "_", option);
}

} // namespace Tarvish::SettingTexts
