#include "ui/framework/controls/text/InlineText.h"

#include "core/text/Strings.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(InlineText, _textLabel, _padding);

LinkLayoutOption InlineText::UpdateLayout(const TextBuilder&, int size) {
    constexpr int ExtraHeight = 12;
    _textLabel->SetFontSize(size);
    SetDimensions(_textLabel->Width() + 2 * _padding, size + ExtraHeight);
    UIUtility::UpdateAnchors(GetNode());
    return {.Offset = -ExtraHeight / 2.0f};
}

std::optional<std::pair<std::string, std::string>> InlineText::SplitInTwo(std::string_view text) {
    const auto begin = text.find_first_not_of(',');
    const auto comma = text.find(',', begin);
    const auto second = text.find_first_not_of(',', comma);
    if (second == std::string_view::npos) return std::nullopt;
    return std::pair(std::string(Strings::Trim(text.substr(begin, comma - begin))),
                     std::string(Strings::Trim(text.substr(second))));
}

} // namespace Tarvish
