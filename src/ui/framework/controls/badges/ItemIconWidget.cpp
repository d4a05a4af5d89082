#include "ui/framework/controls/badges/ItemIconWidget.h"

#include "core/IconMap.h"
#include "engine/base/Strings.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemIconWidget, _iconSprite, _levelLabel, _countLabel);

namespace {

using Shared::Economy::Currency;

const bool hasIcons = IconMap::Register({{Currency::TStone, "tstone_icon"},
                                         {Currency::Gem, "warpgem_icon"},
                                         {Currency::Coin, "tarvish_coin", "tarvish_coin_pc"},
                                         {Currency::CashshopMileage, "icon_mileage"},
                                         {Currency::RPiece, "r_piece_icon"},
                                         {Currency::MobileCoin, "tarvish_coin"},
                                         {Currency::PcCoin, "tarvish_coin_pc"},
                                         {Currency::WarpMatter, "warp_matter_icon"}});

} // namespace

void ItemIconWidget::Set(Money reward, Callback<> clicked) {
    _money = reward;
    _friendshipPoint = 0;
    Show(IconMap::Get(reward.Currency), reward.Amount, std::move(clicked));
}

void ItemIconWidget::Set(int friendshipPoint, Callback<> clicked) {
    _money = NoMoney;
    _friendshipPoint = friendshipPoint;
    Show("faction_amity", friendshipPoint, std::move(clicked));
}

void ItemIconWidget::Show(std::string_view icon, int count, Callback<> clicked) {
    _clicked = std::move(clicked);
    UIExtension::Show(_iconSprite, true);
    _iconSprite->SetSpriteName(icon);
    _levelLabel->SetText("");
    _countLabel->SetText(Concat(count));
    UIExtension::Show(_countLabel, count > 0);
}

void ItemIconWidget::OnClick() {
    if (_clicked) return _clicked();
    // TODO(popups): for 60 seconds, a vertical WidgetTooltipControl titled with the amount and its currency's icon, or
    // with "[icon=faction_amity] 우호도 포인트 {0}" at size 24; nothing for an amount below 1
}

} // namespace Tarvish
