#include "ui/framework/controls/badges/ItemIconWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemIconWidget, _iconSprite, _itemIconTexture, _itemGradeViewer, _levelLabel, _countLabel, _selector,
                 _checkMark, _disabledOverlay, _equipMarker, _lockIcon, _newMarker);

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

namespace {

/// Leaves a label that already says it alone, which spares it a layout.
void SetLabel(UILabel& label, std::string text) {
    if (label.GetText() != text) label.SetText(text);
}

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
    if (!item) {
        Show({}, count, std::move(clicked));
        return;
    }
    // Straight to the item's look: a grid of hundreds sets every icon at once, and each flip of a part's
    // visibility or text costs a layout.
    _clicked = std::move(clicked);
    _longPressed = {};
    _rightClicked = {};
    _item = std::move(item);
    SetLabel(*_countLabel, count > 0 || alwaysShowCount ? Concat(count) : std::string());
    UIExtension::Show(_iconSprite, false);
    UIExtension::Show(_itemIconTexture, true);
    UIExtension::Show(_itemGradeViewer, true);
    UIExtension::Show(_countLabel, count > 0 || alwaysShowCount);
    _itemIconTexture->SetIcon(*_item);
    _itemGradeViewer->Set(_item.get());
    SetLabel(*_levelLabel, LocalizeUtil::FormatLevel(_item->Level));
    RefreshItemMarks();
}

void ItemIconWidget::SetGridItem(std::shared_ptr<const ItemData> item, Callback<> clicked, Callback<> longPressed,
                                 Callback<> rightClicked) {
    Set(std::move(item), 0, false, std::move(clicked));
    _longPressed = std::move(longPressed);
    _rightClicked = std::move(rightClicked);
}

void ItemIconWidget::SetTouchHandlers(Callback<> pressed, Callback<> dragStarted, Callback<> dragged,
                                      Callback<> dragEnded) {
    _pressed = std::move(pressed);
    _dragStarted = std::move(dragStarted);
    _dragged = std::move(dragged);
    _dragEnded = std::move(dragEnded);
}

void ItemIconWidget::RefreshItemMarks() {
    const ItemData* item = _item.get();
    UIExtension::Show(_equipMarker, item && item->IsEquipments);
    UIExtension::Show(_lockIcon, item && item->Locked());
    UIExtension::Show(_newMarker, item && item->IsNew);
}

void ItemIconWidget::SetSelect(bool selected) {
    _selected = selected;
    RefreshSelector();
}

void ItemIconWidget::SetMode(IconMode mode) {
    _mode = mode;
    UIExtension::Show(_disabledOverlay, mode != IconMode::Enabled);
    RefreshSelector();
}

void ItemIconWidget::RefreshSelector() {
    // A dimmed icon that is chosen, or one that carries the mark anyway, shows the check rather than the frame.
    const bool check = _mode == IconMode::DisabledWithSelectionMark || (_selected && _mode != IconMode::Enabled);
    UIExtension::Show(_selector, _selected && !check);
    UIExtension::Show(_checkMark, check);
}

void ItemIconWidget::Show(std::string_view icon, int count, Callback<> clicked) {
    _clicked = std::move(clicked);
    _longPressed = {};
    _rightClicked = {};
    _item = nullptr;
    RefreshItemMarks();
    UIExtension::Show(_iconSprite, true);
    UIExtension::Show(_itemIconTexture, false);
    UIExtension::Show(_itemGradeViewer, false);
    _iconSprite->SetSpriteName(icon);
    _levelLabel->SetText("");
    _countLabel->SetText(Concat(count));
    UIExtension::Show(_countLabel, count > 0);
}

void ItemIconWidget::OnClick() {
    // On the PC a click with Control held stands for the long press of a touch screen.
    if (_longPressed && Input::IsControlHeld()) return _longPressed();
    if (_clicked) return _clicked();
    if (_item) {
        // The item's own card, beside it.
        if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
            card->Set(_item);
            card->Direction = TooltipBase::TooltipDirection::Horizontal;
            card->Show(this, {}, TooltipSeconds);
        }
        return;
    }
    const std::string title = TooltipTitle();
    auto* tooltip = title.empty() ? nullptr : PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(title, {});
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(this, {}, TooltipSeconds);
}

void ItemIconWidget::OnLongPress() {
    if (!_longPressed) return;
    // The release that ends a long press is no click as well.
    EventCamera::CancelClick();
    _longPressed();
}

void ItemIconWidget::OnRightClick() {
    if (_rightClicked) _rightClicked();
}

void ItemIconWidget::OnPress(bool pressed) {
    if (pressed && _pressed) _pressed();
}

void ItemIconWidget::OnDragStart() {
    if (_dragStarted) _dragStarted();
}

void ItemIconWidget::OnDrag(Vector2 /*delta*/) {
    if (_dragged) _dragged();
}

void ItemIconWidget::OnDragEnd() {
    if (_dragEnded) _dragEnded();
}

std::string ItemIconWidget::TooltipTitle() const {
    if (_money.Currency != Currency::Invalid && _money.Amount >= 1)
        return CurrencyText::CurrencyFormat(_money.Amount, _money.Currency);
    if (_friendshipPoint < 1) return {};
    return Concat("[size=24]", L10N::T::_("[icon=faction_amity] 우호도 포인트 {0}", _friendshipPoint), "[/size]");
}

} // namespace Tarvish
