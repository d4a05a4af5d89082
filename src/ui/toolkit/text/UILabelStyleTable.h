// Turns the style tags of texts (<em>…</em>, <gem/>) and their named colours ([c=ui_red]) into bracket markup.
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

/// Replace inserts a text where the tag opens; Format makes the tag's content the {0} of that text.
ENUM(ReplaceType, None, Replace, Format);

struct StyleStruct {
    std::string Tag;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    /// Transparent black means none.
    Tarvish::Color Color{0, 0, 0, 0};
    bool IgnoreTint = false;
    Tarvish::ReplaceType ReplaceType = ReplaceType::None;
    std::string Replace;
    /// Stands in for Replace in a label that can show icons and presets.
    std::string SpriteLabelReplace;

    /// The style in force inside `inner` when that stands inside this one.
    StyleStruct Override(const StyleStruct& inner) const;

    FIELDS(Tag, Bold, Italic, Underline, Strikethrough, Color, IgnoreTint, ReplaceType, Replace, SpriteLabelReplace)
};

struct UILabelStyleTable : ResourceSingleton<UILabelStyleTable> {
    static constexpr auto ResourcePath = "label_style_table";

    std::vector<StyleStruct> Styles;

    /// Unknown tags and closing tags that close nothing stay in the text.
    std::string ReplaceStyle(std::string_view text, bool isSpriteLabel) const;
    /// Removes the tags of known styles and keeps what is between them.
    std::string StripStyle(std::string_view text) const;
    /// The tag of an unknown colour disappears.
    static std::string ReplacePresetColor(std::string_view text);

    FIELDS(Styles)
};

} // namespace Tarvish
