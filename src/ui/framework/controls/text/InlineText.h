// The base of the rich-text elements that are a short text of their own, a little taller than the line.
#pragma once

#include "ui/toolkit/text/ITextLink.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>
#include <utility>

namespace Tarvish {

class UILabel;

class InlineText : public UIWidget, public ITextLinkWithValue {
    COMPONENT(InlineText, UIWidget)

public:
    LinkLayoutOption UpdateLayout(const TextBuilder& builder, int size) override;

protected:
    /// "first, second" at its first comma, trimmed; none unless there is something on both sides.
    static std::optional<std::pair<std::string, std::string>> SplitInTwo(std::string_view text);

    Link<UILabel> _textLabel;

private:
    /// On each side of the text.
    int _padding = 0;
};

} // namespace Tarvish
