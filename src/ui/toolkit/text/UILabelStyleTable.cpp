#include "ui/toolkit/text/UILabelStyleTable.h"

#include "core/session/Host.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/TesselText.h"

#include <algorithm>
#include <optional>

namespace Tarvish {
namespace {

constexpr Color NoColor{0, 0, 0, 0};

enum class TagType { Open, Close, Volatility };

struct StyleTag {
    const StyleStruct* Style;
    TagType Type;
};

std::string ColorTag(const Color& color) {
    return '[' + (color.a < 1 ? TesselText::EncodeColor32(color) : TesselText::EncodeColor24(color)) + ']';
}

// `name` is what stands between the angle brackets.
std::optional<StyleTag> CheckStyle(const std::vector<StyleStruct>& styles, std::string_view name) {
    TagType type = TagType::Open;
    if (name.starts_with('/')) {
        type = TagType::Close;
        name.remove_prefix(1);
    } else if (name.ends_with('/')) {
        type = TagType::Volatility;
        name.remove_suffix(1);
    }
    if (name.empty()) return std::nullopt;
    std::string_view alias = name;
    if (name == "coin") alias = Host::Current().UsePCCoin() ? "pc_coin" : "mobile_coin";
    const auto found =
        std::ranges::find_if(styles, [&](const StyleStruct& style) { return style.Tag == name || style.Tag == alias; });
    if (found == styles.end()) return std::nullopt;
    return StyleTag{&*found, type};
}

// Copies the text to `output`, offering each style tag to `replace`; a tag that it declines is copied too.
template <class Replacer>
void ScanTags(const std::vector<StyleStruct>& styles, std::string_view text, std::string& output, Replacer replace) {
    std::size_t copied = 0;
    std::size_t opening = std::string_view::npos;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '<') opening = index;
        if (text[index] != '>' || opening == std::string_view::npos) continue;
        if (const auto tag = CheckStyle(styles, text.substr(opening + 1, index - opening - 1))) {
            output += text.substr(copied, opening - copied);
            copied = replace(*tag) ? index + 1 : opening;
        }
        opening = std::string_view::npos;
    }
    output += text.substr(copied);
}

// Writes the markup of style tags as they open and close.
class StyleWriter {
public:
    StyleWriter(std::string& output, bool isSpriteLabel) : _output(output), _isSpriteLabel(isSpriteLabel) {}

    bool Write(const StyleTag& tag) {
        if (tag.Type == TagType::Close) return CloseStyle(*tag.Style);
        const StyleStruct merged = (_open.empty() ? StyleStruct{} : _open.back().Merged).Override(*tag.Style);
        StyleToText(merged, false);
        if (merged.ReplaceType == ReplaceType::Replace) _output += ReplacementOf(merged);
        if (tag.Type == TagType::Volatility)
            StyleToText(merged, true);
        else
            _open.push_back({tag.Style, merged, _output.size()});
        return true;
    }

    void CloseAll() {
        while (!_open.empty()) CloseInnermost();
    }

private:
    struct OpenTag {
        const StyleStruct* Style;
        StyleStruct Merged;
        // Where the tag's content begins in the output.
        std::size_t TextIndex;
    };

    const std::string& ReplacementOf(const StyleStruct& style) const {
        return _isSpriteLabel && !style.SpriteLabelReplace.empty() ? style.SpriteLabelReplace : style.Replace;
    }

    bool CloseStyle(const StyleStruct& style) {
        const auto found = std::ranges::find(_open.rbegin(), _open.rend(), &style, &OpenTag::Style);
        if (found == _open.rend()) return false;
        for (auto count = found - _open.rbegin() + 1; count > 0; --count) CloseInnermost();
        return true;
    }

    void CloseInnermost() {
        constexpr std::string_view Placeholder = "{0}";
        const OpenTag& tag = _open.back();
        std::string format = ReplacementOf(tag.Merged);
        if (tag.Merged.ReplaceType == ReplaceType::Format && !format.empty()) {
            // The content may stand in the format more than once.
            const std::string content = _output.substr(tag.TextIndex);
            for (std::size_t at = format.find(Placeholder); at != std::string::npos;
                 at = format.find(Placeholder, at + content.size()))
                format.replace(at, Placeholder.size(), content);
            _output.replace(tag.TextIndex, std::string::npos, format);
        }
        StyleToText(tag.Merged, true);
        _open.pop_back();
    }

    void StyleToText(const StyleStruct& style, bool isClose) {
        for (const auto& [isOn, letter] : {std::pair{style.IgnoreTint, 'c'},
                                           {style.Bold, 'b'},
                                           {style.Italic, 'i'},
                                           {style.Underline, 'u'},
                                           {style.Strikethrough, 's'}})
            if (isOn) _output += std::string(isClose ? "[/" : "[") + letter + ']';
        if (style.Color != NoColor) _output += isClose ? "[-]" : ColorTag(style.Color);
    }

    std::string& _output;
    bool _isSpriteLabel;
    std::vector<OpenTag> _open;
};

} // namespace

StyleStruct StyleStruct::Override(const StyleStruct& inner) const {
    StyleStruct merged = inner;
    merged.Tag = Tag;
    merged.Bold |= Bold;
    merged.Italic |= Italic;
    merged.Underline |= Underline;
    merged.Strikethrough |= Strikethrough;
    merged.IgnoreTint |= IgnoreTint;
    if (inner.Color == NoColor || inner.Color == Colors::White) merged.Color = Color;
    return merged;
}

std::string UILabelStyleTable::ReplaceStyle(std::string_view text, bool isSpriteLabel) const {
    std::string output;
    StyleWriter writer(output, isSpriteLabel);
    ScanTags(Styles, ReplacePresetColor(text), output, [&](const StyleTag& tag) { return writer.Write(tag); });
    writer.CloseAll();
    return output;
}

std::string UILabelStyleTable::StripStyle(std::string_view text) const {
    std::string output;
    ScanTags(Styles, text, output, [](const StyleTag&) { return true; });
    return output;
}

std::string UILabelStyleTable::ReplacePresetColor(std::string_view text) {
    constexpr std::string_view Opening = "[c=";
    std::string output;
    while (true) {
        const std::size_t start = text.find(Opening);
        const std::size_t end = text.find(']', start);
        if (end == std::string_view::npos || start + Opening.size() + 1 >= text.size()) break;
        output += text.substr(0, start);
        const std::size_t name = start + Opening.size();
        if (const auto color = PresetColor::TryGet(text.substr(name, end - name))) output += ColorTag(*color);
        text.remove_prefix(end + 1);
    }
    return output += text;
}

} // namespace Tarvish
