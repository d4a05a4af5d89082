#include "ui/toolkit/text/PresetColor.h"

#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"
#include "ui/toolkit/Palette.h"

#include <map>
#include <string>

namespace Tarvish::PresetColor {
namespace {

using Dictionary = std::map<std::string, Color, std::less<>>;

Dictionary MakeColorDictionary() {
#define TARVISH_LIST_COLOR(name, ...) {#name, name},
    const Dictionary named{TARVISH_PRESET_COLORS(TARVISH_LIST_COLOR)};
#undef TARVISH_LIST_COLOR
    Dictionary colors = named;
    for (const auto& [name, color] : named) colors.emplace(Strings::ToSnakeCase(name), color);
    return colors;
}

std::optional<Color> NamedColor(std::string_view name) {
    const auto ofSkin = Palette::TryGet(name);
    return ofSkin ? ofSkin : TryGet(name);
}

// Templates may name a colour too, with an alpha after it: "UIYellow 0.5", "amber/0.5".
Color ParseTemplateColor(std::string_view text) {
    const auto words = Words(text, " /");
    const auto named = words.size() == 1 || words.size() == 2 ? NamedColor(words.front()) : std::nullopt;
    if (!named) return Color::FromText(text);
    return words.size() == 2 ? named->WithAlpha(Reflect::ParseText<float>(words.back())) : *named;
}

const bool registered = Reflect::RegisterParser<Color>(ParseTemplateColor);

} // namespace

std::optional<Color> TryGet(std::string_view key) {
    static const Dictionary colors = MakeColorDictionary();
    const auto found = colors.find(key);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Tarvish::PresetColor
