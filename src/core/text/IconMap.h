// The names of icon sprites, by enumerator or by id.
#pragma once

#include "core/enums/Enums.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Tarvish {

struct EnumIconAttribute {
    AnyEnum Value;
    std::string_view Icon;
    /// Replaces `Icon` on the PC interface.
    std::string_view IconPC = {};
};

namespace IconMap {

/// Gives enumerators their icons. In a source file beside the enum, write
///     const bool hasIcons = IconMap::Register({{Weather::Sunny, "icon_se_hot"}, {Menu::Mail, "mail", "mail_pc"}});
bool Register(std::initializer_list<EnumIconAttribute> icons);

/// The icon registered above, else the one that the icon map has under `LocalizeUtil::GetKey`.
std::string Get(AnyEnum value, std::string_view defaultIcon = {});

/// From the icon map: the JSON objects in the content folder "icon_map", one a feature.
std::string Get(std::string_view id, std::string_view defaultIcon = {});

} // namespace IconMap
} // namespace Tarvish
