/*
 * Puts an audience's name and its people count, both ready-made strings, into the tab's two
 * labels.
 */
#include "ui/screens/structures/AccessRightsTab.h"

#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(AccessRightsTab, _textLabel, _subTextLabel);

void AccessRightsTab::Set(const std::string& text, const std::string& subText) {
    _textLabel->SetText(text);
    _subTextLabel->SetText(subText);
}

} // namespace Tarvish
