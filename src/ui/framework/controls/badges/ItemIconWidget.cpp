#include "ui/framework/controls/badges/ItemIconWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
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
                 _checkMark, _disabledOverlay, _equipMarker, _lockIcon, _newMarker, _durabilityWarning, _warpLockObject,
                 _gauge, _indexLabel, _indexBg, _selectorColorEnabled, _selectorColorDisabled, _levelColorNormal,
                 _levelColorWarning);

namespace {

using Shared::Economy::Currency;

constexpr float TooltipSeconds = 60;
/// From the corner, and between the marks stacked there.
constexpr float BottomLeftGap = 5;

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
    SetLevelWarning(false);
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
    UIExtension::Show(_warpLockObject, item && item->Unstable);
    RefreshDurabilityInfo();
    RefreshGaugeInfo();
    OnUpdateBottomLeftWidgets();
}

void ItemIconWidget::RefreshDurabilityInfo() {
    if (!_durabilityWarning) return;
    DurabilityState state{};
    float seconds = 0;
    const bool hasDurability = _item && _item->GetDurabilityState(state, seconds);
    const bool shown = hasDurability && state != DurabilityState::Good;
    if (hasDurability) {
        _durabilityWarning->SetColor(state == DurabilityState::Destroyed ? DurabilityDestroyedColor
                                                                         : DurabilityWarningColor);
        _refreshDurabilityCheckTime = seconds > 0 ? Time::Now() + seconds : 0;
    } else {
        _refreshDurabilityCheckTime = 0;
    }
    if (_durabilityWarning->GetNode()->IsActiveSelf() == shown) return;
    UIExtension::Show(_durabilityWarning, shown);
    OnUpdateBottomLeftWidgets();
}

void ItemIconWidget::RefreshGaugeInfo() {
    if (!_gauge) return;
    const float capacity = _item ? _item->GetFloatAttribute("capacity") : 0;
    const bool shown = _item && _item->ContentCount() >= 1 && capacity > 0;
    UIExtension::Show(_gauge, shown);
    if (shown) _gauge->SetFillAmount(static_cast<float>(_item->ContentCount()) / capacity);
}

void ItemIconWidget::UpdateTick() {
    if (_refreshDurabilityCheckTime > 0 && Time::Now() >= _refreshDurabilityCheckTime) RefreshDurabilityInfo();
}

void ItemIconWidget::SetWidgetSize(int width, int height, float scale) {
    const bool changed = Width() != width || Height() != height;
    SetDimensions(width, height);
    GetNode()->SetLocalScale(Vector3(scale));
    if (changed) OnChangeSize();
}

void ItemIconWidget::OnChangeSize() {
    // The anchored parts follow the icon by themselves; the bottom-left stack is placed by hand.
    OnUpdateBottomLeftWidgets();
}

void ItemIconWidget::OnUpdateBottomLeftWidgets() {
    const Box2 box = LocalBox();
    Vector2 corner = box.Min + Vector2{BottomLeftGap, BottomLeftGap};
    for (UIWidget* mark : {static_cast<UIWidget*>(_durabilityWarning.Get()), _lockIcon.Get()}) {
        if (!mark || !mark->GetNode()->IsActiveSelf()) continue;
        const Box2 own = mark->LocalBox();
        mark->GetNode()->SetLocalPosition({corner - own.Min, 0});
        corner.y += static_cast<float>(mark->Height()) + BottomLeftGap;
    }
}

void ItemIconWidget::SetLevelWarning(bool warning) {
    _levelLabel->SetColor(warning ? _levelColorWarning : _levelColorNormal);
}

void ItemIconWidget::SetSelect(bool selected, int order) {
    _selected = selected;
    _order = order;
    // A chosen item has been seen.
    if (selected && _item && _item->IsNew) {
        const_cast<ItemData&>(*_item).IsNew = false;
        UIExtension::Show(_newMarker, false);
    }
    RefreshSelector();
}

void ItemIconWidget::SetMultiMode(MultiIconMode mode) {
    if (std::exchange(_multiIconMode, mode) != mode) RefreshSelector();
}

void ItemIconWidget::SetMode(IconMode mode) {
    _mode = mode;
    RefreshIconMode();
    RefreshSelector();
}

void ItemIconWidget::RefreshIconMode() {
    UIExtension::Show(_disabledOverlay, !IsSelectable());
    if (_selector) _selector->SetColor(IsSelectable() ? _selectorColorEnabled : _selectorColorDisabled);
}

void ItemIconWidget::RefreshSelector() {
    // A dimmed icon that is chosen, or one that carries the mark anyway, and a choice among several show the
    // multiple mark rather than the frame; in the index mode an enabled one shows its place in the order.
    const bool multiple =
        _mode == IconMode::DisabledWithSelectionMark || (_selected && (_mode != IconMode::Enabled || _order > 0));
    const bool index = multiple && _mode == IconMode::Enabled && _multiIconMode == MultiIconMode::Index;
    UIExtension::Show(_selector, _selected && !multiple);
    UIExtension::Show(_checkMark, multiple && !index);
    UIExtension::Show(_indexBg, index);
    if (index && _indexLabel) SetLabel(*_indexLabel, Concat(_order));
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
