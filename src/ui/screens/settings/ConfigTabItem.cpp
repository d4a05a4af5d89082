/*
 * Gives a tab its category, which becomes both its node's name and the value tabs are found by,
 * and derives the caption from it.
 */
#include "ui/screens/settings/ConfigTabItem.h"

#include "core/text/LocalizeSystem.h"
#include "ui/screens/settings/SettingTexts.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ConfigTabItem, _nameLabel);

void ConfigTabItem::Set(const std::string& category) {
    Category = GetNode()->Name = category;
    _nameLabel->SetText(LocalizeSystem::Get(SettingTexts::NameKey(category)));
}

} // namespace Tarvish
