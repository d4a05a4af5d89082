/*
 * Shows or hides the icon by the shop's state each time Refresh is called, and passes clicks on
 * through IconClicked.
 */
#include "ui/screens/shop/SpecialDealIconWidget.h"

#include "logic/menu/MenuSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(SpecialDealIconWidget, _icon, _textRemainTime);

void SpecialDealIconWidget::OnAwake() {
    _icon->SetClickSound(UISound::ClickType::ButtonDefault);
    _icon->Clicked.Add(this, [this] { IconClicked.Raise(); });
    // Has to agree with _visible, which starts false, because Refresh touches the node only when
    // that value changes.
    GetNode()->SetActive(false);
}

bool SpecialDealIconWidget::Refresh() {
    const auto& shop = *ShopSystem::Instance();
    // The deals can still be listed after the earliest end has passed, so the time is checked as
    // well, by the predicted server clock.
    const bool visible = MenuSystem::Instance()->IsEnabled(MenuType::Shop) && shop.HasSpecialDeals() &&
                         Connections::Frontend().GetPredictedServerTime() < shop.SpecialDealsMinExpiresAt;
    if (visible == _visible) return false;
    _visible = visible;
    GetNode()->SetActive(visible);
    if (visible)
        _textRemainTime->SetText(SyncString::RemainTime(shop.SpecialDealsMinExpiresAt, "", "{0}", 1, "sec"));
    else
        _textRemainTime->SetText(std::string{});
    return true;
}

} // namespace Tarvish
