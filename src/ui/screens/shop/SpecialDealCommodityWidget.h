// One special deal on its page of the special-deals popup: the deal's banner, the commodity's large icon, its discount
// and a countdown to the deal's end.
#pragma once

#include "data/shop/Commodities.h"
#include "net/messages/shop/Shop.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class ItemIconTex;
class UILabel;

class SpecialDealCommodityWidget : public UIWidget {
    COMPONENT(SpecialDealCommodityWidget, UIWidget)

public:
    Messages::SpecialDeal SpecialDeal;
    const Yaml::SpecialDealBanner* SpecialDealBanner = nullptr;

    void Set(const Messages::SpecialDeal& deal);

private:
    Link<UILabel> _textRemainTime;
    Link<ItemIconTex> _iconTexture;
    Link<Node> _discount;
    Link<UILabel> _textDiscountRate;
    Link<UILabel> _textTitle;
    Link<UILabel> _textPromotionDescription;
    Link<UILabel> _textItemDescription;
};

} // namespace Tarvish
