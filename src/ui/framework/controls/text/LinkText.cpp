#include "ui/framework/controls/text/LinkText.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(LinkText);

void LinkText::SetPresetValue(const std::string& text) {
    const auto parts = SplitInTwo(text);
    _link = parts ? parts->first : std::string();
    _textLabel->SetText(parts ? parts->second : text);
}

void LinkText::OnClick() {
    UIUtility::OpenUri(_textLabel->GetText(), _link);
}

} // namespace Tarvish
