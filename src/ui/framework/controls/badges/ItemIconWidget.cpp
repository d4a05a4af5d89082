#include "ui/framework/controls/badges/ItemIconWidget.h"

#include "core/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemIconWidget, _iconSprite, _itemIconTexture, _itemGradeViewer, _levelLabel, _countLabel);

namespace {

using Shared::Economy::Currency;

constexpr float TooltipSeconds = 60;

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

void ItemIconWidget::Set(std::shared_ptr<const ItemData> item, int count, bool alwaysShowCount, Callback<> clicked) {
    _money = NoMoney;
    _friendshipPoint = 0;
    Show({}, count, std::move(clicked));
    _item = std::move(item);
    if (!_item) return;
    UIExtension::Show(_iconSprite, false);
    UIExtension::Show(_itemIconTexture, true);
    UIExtension::Show(_itemGradeViewer, true);
    UIExtension::Show(_countLabel, count > 0 || alwaysShowCount);
    _itemIconTexture->SetIcon(*_item);
    _itemGradeViewer->Set(_item.get());
    _levelLabel->SetText(LocalizeUtil::FormatLevel(_item->Level));
    // TODO(inventory screen): a click without a callback shows the item's ItemInfoTooltip beside it for 60 seconds
}

void ItemIconWidget::Show(std::string_view icon, int count, Callback<> clicked) {
    _clicked = std::move(clicked);
    _item = nullptr;
    UIExtension::Show(_iconSprite, true);
    UIExtension::Show(_itemIconTexture, false);
    UIExtension::Show(_itemGradeViewer, false);
    _iconSprite->SetSpriteName(icon);
    _levelLabel->SetText("");
    _countLabel->SetText(Concat(count));
    UIExtension::Show(_countLabel, count > 0);
}

void ItemIconWidget::OnClick() {
    if (_clicked) return _clicked();
    const std::string title = TooltipTitle();
    auto* tooltip = title.empty() ? nullptr : PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(title, {});
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(this, {}, TooltipSeconds);
}

std::string ItemIconWidget::TooltipTitle() const {
    if (_money.Currency != Currency::Invalid && _money.Amount >= 1)
        return CurrencyText::CurrencyFormat(_money.Amount, _money.Currency);
    if (_friendshipPoint < 1) return {};
    return Concat("[size=24]", L10N::T::_("[icon=faction_amity] 우호도 포인트 {0}", _friendshipPoint), "[/size]");
}

} // namespace Tarvish
