/*
 * Fills one storage row from a purchase and raises Clicked with that purchase when its button is
 * pressed. Set runs in two steps: icon and name first, then the button, which depends on whether
 * the purchase is a bundle of sub-commodities or a single one.
 */
#include "ui/screens/shop/PurchaseWidget.h"

#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "logic/shop/Purchase.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PurchaseWidget, _newMaker, _iconTexture, _newIconObject, _mainText, _subText, _button);

using L10N::T::_;
using Style = PresetButton::Style;

void PurchaseWidget::Set(const PurchasePtr& purchase) {
    _purchase = purchase;
    // Subscribed once although Set may run many times; the handler reads _purchase at the click,
    // so it reports the purchase set last.
    if (!std::exchange(_isInit, true)) _button->Clicked.Add(this, [this] { Clicked.Raise(_purchase); });

    int mileage = 0;
    // The call fills mileage through its reference. A purchase that pays back loses the new icon,
    // and the amount is added to the name only when it is above zero.
    if (purchase->GetPayBackMileage(mileage)) {
        _newIconObject->SetActive(false);
        _mainText->SetText(mileage > 0 ? L10N::T::Format("{0} <weak>+{1}</weak>", purchase->GetName(),
                                                         CurrencyText::CurrencyFormat(
                                                             mileage, Shared::Economy::Currency::CashshopMileage))
                                       : purchase->GetName());
    } else {
        _newIconObject->SetActive(true);
        _mainText->SetText(purchase->GetName());
    }
    _iconTexture->SetIcon(purchase->GetIcon(), false);

    auto& shop = *ShopSystem::Instance();
    if (purchase->HasSubCommodities) {
        _subText->GetNode()->SetActive(false);
        _newMaker->SetActive(false);
        const auto* acceptable = shop.GetAcceptableSubPurchase(purchase->Id);
        // Open while at least one acceptable sub-commodity has not been accepted: with a and b
        // acceptable and only a accepted, b keeps the button solid. When all are accepted, or the
        // shop returns no entry, the button turns to viewing.
        const bool open = acceptable && std::ranges::any_of(acceptable->AcceptableSubIds, [&](const std::string& id) {
                              return !purchase->GetSubAcceptedAt(id);
                          });
        _button->SetText(open ? _("받기") : _("보기"));
        _button->SetStyle(open ? Style::Solid : Style::Border);
        return;
    }
    const auto* commodity = shop.GetCommodity(purchase->CommodityId);
    // The opening caption needs a purchase with neither item nor emotion whose commodity is known
    // and is a product; everything else gets the receiving caption.
    const bool unopened = !purchase->Item && purchase->Emotion.empty() && commodity && commodity->IsProduct();
    _button->SetText(unopened ? _("개봉") : _("받기"));
    _button->SetStyle(Style::Solid);
    _newMaker->SetActive(true);
    // An ExpiresAt of zero or less means no time limit to show, so the line is hidden.
    _subText->GetNode()->SetActive(purchase->ExpiresAt > 0);
    if (purchase->ExpiresAt > 0) _subText->SetText(SyncString::RemainTime(purchase->ExpiresAt, "", "{0} 내 수령 필요"));
}

} // namespace Tarvish
