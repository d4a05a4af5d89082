/*
 * Fills one page from a deal: the shop's commodity gives icon and discount, the banner table gives
 * the texts, both found by the deal's commodity id. The deal and the banner stay in public fields,
 * from which the popup reads what to buy and which warning to show.
 */
#include "ui/screens/shop/SpecialDealCommodityWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/shop/ShopSystem.h"
#include "net/Connections.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SpecialDealCommodityWidget, _textRemainTime, _iconTexture, _discount, _textDiscountRate, _textTitle,
                 _textPromotionDescription, _textItemDescription);

void SpecialDealCommodityWidget::Set(const Messages::SpecialDeal& deal) {
    SpecialDeal = deal;
    SpecialDealBanner = Yaml::SpecialDealBannersDict::Get(deal.CommodityId);
    if (const auto* commodity = ShopSystem::Instance()->GetCommodity(deal.CommodityId)) {
        _iconTexture->SetIcon(commodity->GetIcon(true), false);
        const float rate = commodity->GetDiscountRate();
        _discount->SetActive(rate > 0);
        // The small addition makes up for float error before rounding down: a product of 28.99999
        // still reads 29, while a rate of 0.125 reads 12.
        if (rate > 0)
            _textDiscountRate->SetText(
                L10N::T::Format("{0}[size=20] %[/size]", static_cast<int>(std::floor(rate * 100 + 1e-4f))));
    }
    const double endAt = deal.ExpiresAt;
    _textRemainTime->SetText(SyncString::RemainTime(endAt, "", "[icon=icon_timer3] {0} 남음", 2, "sec"));
    if (SpecialDealBanner) {
        _textTitle->SetText(SpecialDealBanner->Title.ToString());
        _textPromotionDescription->SetText(SpecialDealBanner->PromotionDescription.ToString());
        _textItemDescription->SetText(SpecialDealBanner->ItemDescription.ToString());
    }
}

} // namespace Tarvish
