/*
 * Edits the typeface names behind one interface font and lists the installed ones to choose from.
 * The names are copied from the font at first use, and the font sees edits only when they are
 * applied.
 */
#include "ui/toolkit/text/UIFontSetting.h"

#include "core/text/Strings.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <set>

namespace Tarvish {
namespace {

bool IsVariant(const std::string& name) {
    const std::string lower = Strings::ToLower(name);
    return lower.ends_with("bold") || lower.ends_with("italic") || lower.ends_with("cond") ||
           lower.ends_with("condensed");
}

} // namespace

DEFINE_COMPONENT(UIFontSetting, _target, _mainFont, _fontNames);

std::shared_ptr<Font> UIFontSetting::GetFont() const {
    const auto font = InterfaceFonts::Get(_target);
    return font ? font : InterfaceFonts::Get();
}

std::vector<std::string>& UIFontSetting::FontNames() {
    if (!_fontNames) _fontNames = GetFont() ? GetFont()->Names() : std::vector<std::string>();
    return *_fontNames;
}

// Empty names are dropped first, and the font is touched only if the list differs.
void UIFontSetting::ApplyFontNames() {
    std::erase(FontNames(), "");
    if (const auto font = GetFont(); font && font->Names() != FontNames()) font->SetNames(FontNames());
}

const std::vector<std::string>& UIFontSetting::AvailableFontList() {
    if (!_availableFontList.empty()) return _availableFontList;
    // The set sorts and removes duplicates. The list is then kept, so typefaces installed later do
    // not appear. The main font is added even if its name looks like a variant.
    std::set<std::string> names;
    for (const std::string& name : Font::InstalledNames())
        if (!IsVariant(name)) names.insert(name);
    if (!_mainFont.empty()) names.insert(_mainFont);
    _availableFontList.assign(names.begin(), names.end());
    return _availableFontList;
}

} // namespace Tarvish
