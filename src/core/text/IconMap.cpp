/*
 * Looks for an icon's name first among those registered for enumerators, then in the JSON icon
 * map, then takes the caller's default. The enumerator form of Get ends in the id form, to which
 * it hands the value's key. The JSON files are read once, at the first look-up by id.
 */
#include "core/text/IconMap.h"

#include "core/collections/Collections.h"
#include "core/json/Json.h"
#include "core/session/Host.h"
#include "core/text/LocalizeUtil.h"
#include "engine/io/Content.h"

#include <map>

namespace Tarvish::IconMap {
namespace {

using IconsById = std::map<std::string, std::string>;

// A local static exists as soon as an initializer in another source file calls Register, whatever
// order those run in.
std::map<AnyEnum, EnumIconAttribute>& EnumIcons() {
    static std::map<AnyEnum, EnumIconAttribute> icons;
    return icons;
}

IconsById ReadIconMap() {
    IconsById icons;
    for (const std::string& file : Content::List("icon_map", ".json")) {
        Collections::AddRange(icons, Json::Read<IconsById>(*Content::Read(file), true).value_or(IconsById()));
    }
    return icons;
}

} // namespace

bool Register(std::initializer_list<EnumIconAttribute> icons) {
    for (const EnumIconAttribute& icon : icons) EnumIcons().insert_or_assign(icon.Value, icon);
    return true;
}

std::string Get(AnyEnum value, std::string_view defaultIcon) {
    if (const EnumIconAttribute* given = Collections::TryGet(EnumIcons(), value)) {
        const std::string_view icon = Host::Current().UsePCUI() && !given->IconPC.empty() ? given->IconPC : given->Icon;
        // An enumerator registered with a blank icon goes on to the icon map.
        if (!icon.empty()) return std::string(icon);
    }
    return Get(LocalizeUtil::GetKey(value), defaultIcon);
}

std::string Get(std::string_view id, std::string_view defaultIcon) {
    static const IconsById icons = ReadIconMap();
    const std::string icon = Collections::Get(icons, std::string(id));
    return icon.empty() ? std::string(defaultIcon) : icon;
}

} // namespace Tarvish::IconMap
