/*
 * Shows one entry as two captions, its key and its default both turned into text through NameKey.
 */
#include "ui/screens/settings/controls/BannerWidget.h"

#include "app/settings/Setting.h"
#include "core/text/LocalizeSystem.h"
#include "ui/screens/settings/SettingTexts.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(BannerWidget, _textMain, _textSub);

void BannerWidget::SetValueSetting(std::shared_ptr<ValueSetting> entry) {
    _textMain->SetText(LocalizeSystem::Get(SettingTexts::NameKey(entry->Key)));
    _textSub->SetText(LocalizeSystem::Get(SettingTexts::NameKey(entry->Default)));
    // Moved last, because the lines above still read through entry, which is null afterwards.
    _valueSetting = std::move(entry);
}

} // namespace Tarvish
