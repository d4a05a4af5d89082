/*
 * Shows an item, an amount of currency or friendship points in one icon, with its marks, selection
 * and tooltip. Each Set overload cancels a held draw and replaces the money and points left from
 * before; an item is then drawn part by part, while currency, points and a null item go through
 * Show. HoldGridItem only records an item, which DrawHeldItem later passes to Set. The Refresh
 * methods work out marks, gauge and selector from the stored fields, and a click goes to the first
 * taker among subscribers, callback and tooltip.
 */
#include "ui/framework/controls/badges/ItemIconWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemIconWidget, _iconSprite, _itemIconTexture, _itemGradeViewer, _itemModifiedCountViewer, _levelLabel,
                 _countLabel, _selector, _multiSelector, _selectBg, _disabledOverlay, _equipMarker, _lockIcon,
                 _newMarker, _durabilityWarning, _warpLockObject, _gauge, _options);

namespace {

using Shared::Economy::Currency;

constexpr float TooltipSeconds = 60;
constexpr float GlideSeconds = 0.2f;
constexpr float FadeInSeconds = 0.2f;
/// From the corner, and between the marks stacked there.
constexpr float BottomLeftGap = 5;

// The value exists so that Register runs during static initialisation; Set for a Money reward
// reads the names back through IconMap::Get.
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
    _drawPending = false;
    _money = reward;
    _friendshipPoint = 0;
    Show(IconMap::Get(reward.Currency), reward.Amount, std::move(clicked));
}

void ItemIconWidget::Set(int friendshipPoint, Callback<> clicked) {
    _drawPending = false;
    _money = NoMoney;
    _friendshipPoint = friendshipPoint;
    Show("faction_amity", friendshipPoint, std::move(clicked));
}

void ItemIconWidget::Set(std::shared_ptr<const ItemData> item, int count, bool alwaysShowCount, Callback<> clicked) {
    _drawPending = false;
    _money = NoMoney;
    _friendshipPoint = 0;
    if (!item) {
        Show({}, count, std::move(clicked));
        return;
    }
    // Straight to the item's look: a grid of hundreds sets every icon at once, and each flip of a part's
    // visibility or text costs a layout.
    _clicked = std::move(clicked);
    // The very item, unchanged since it was shown, keeps its picture, grade and level.
    const bool shown = _item == item && _shownRevision == item->Revision() && !std::exchange(_pictureStale, false);
    _item = std::move(item);
    // The item can change in place behind the same pointer, so the revision is kept beside it to
    // tell a changed item from one already drawn.
    _shownRevision = _item->Revision();
    // A count of 0 shows as "0" with alwaysShowCount and as nothing without it.
    SetLabel(*_countLabel, count > 0 || alwaysShowCount ? Concat(count) : std::string());
    UIExtension::Show(_countLabel, count > 0 || alwaysShowCount);
    if (!shown) {
        UIExtension::Show(_iconSprite, false);
        UIExtension::Show(_itemIconTexture, true);
        UIExtension::Show(_itemGradeViewer, true);
        _itemIconTexture->SetIcon(*_item);
        _itemGradeViewer->Set(_item.get());
        if (_itemModifiedCountViewer) _itemModifiedCountViewer->Set(_item->ModifiedCount);
        SetLabel(*_levelLabel, LocalizeUtil::FormatLevel(_item->Level));
    }
    // This and the marks run even when the picture is kept. A caller that wants the warning colour
    // therefore has to ask for it after Set, not before.
    LevelWarning(false);
    RefreshItemMarks();
}

// With no count and no callback, a click that no subscriber takes opens the item's own card.
void ItemIconWidget::SetGridItem(std::shared_ptr<const ItemData> item) {
    Set(std::move(item), 0, false, {});
}

// Records the item without touching the picture. Since _item already names the new item by the
// time Set compares them, _pictureStale is what tells Set that the old picture is still on screen;
// without it a newly held item with the same revision number would never be drawn.
void ItemIconWidget::HoldGridItem(const std::shared_ptr<const ItemData>& item) {
    if (!item || _item != item || _shownRevision != item->Revision()) _pictureStale = true;
    // From here on clicks, hovers and selection act on the new item, even before it is drawn.
    if (_item != item) _item = item;
    _money = NoMoney;
    _friendshipPoint = 0;
    if (_clicked) _clicked = {};
    _drawPending = true;
}

// Does nothing unless an item is held, so it may be called repeatedly. A held null item is drawn
// too, which empties the icon through Show.
void ItemIconWidget::DrawHeldItem() {
    if (!std::exchange(_drawPending, false)) return;
    Set(_item, 0, false, {});
}

void ItemIconWidget::RefreshItemMarks() {
    const ItemData* item = _item.get();
    UIExtension::Show(_equipMarker, item && item->IsEquipments);
    UIExtension::Show(_lockIcon, item && item->Locked());
    UIExtension::Show(_newMarker, item && item->IsNew);
    UIExtension::Show(_warpLockObject, item && item->Unstable);
    RefreshDurabilityInfo();
    RefreshGaugeInfo();
    // RefreshDurabilityInfo restacks only when the warning appears or goes, so the lock icon's own
    // change needs this call.
    OnUpdateBottomLeftWidgets();
}

// Shows the warning for any durability state but Good, and plans the next look at it. An item
// without durability hides the warning and stops the timer.
void ItemIconWidget::RefreshDurabilityInfo() {
    if (!_durabilityWarning) return;
    DurabilityState state{};
    float seconds = 0;
    const bool hasDurability = _item && _item->GetDurabilityState(state, seconds);
    const bool shown = hasDurability && state != DurabilityState::Good;
    if (hasDurability) {
        _durabilityWarning->SetColor(state == DurabilityState::Destroyed ? DurabilityDestroyedColor
                                                                         : DurabilityWarningColor);
        // A positive time is a moment for UpdateTick to check again, and 0 means no check is due.
        // With 30 seconds left at time 100, the next check comes at 130 and sets a new time or
        // clears it.
        _refreshDurabilityCheckTime = seconds > 0 ? Time::Now() + seconds : 0;
    } else {
        _refreshDurabilityCheckTime = 0;
    }
    // The colour is already up to date here; only a change of visibility moves the marks stacked
    // above.
    if (_durabilityWarning->GetNode()->IsActiveSelf() == shown) return;
    UIExtension::Show(_durabilityWarning, shown);
    OnUpdateBottomLeftWidgets();
}

// Fills the gauge by contents over capacity: 6 held of 24 gives 0.25. An empty container, or one
// with no positive capacity, hides the gauge, which also keeps the division from meeting a zero.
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
    // Compared before SetDimensions overwrites the old size. A new scale alone does not restack
    // the marks, as they are placed in the icon's local space.
    const bool changed = Width() != width || Height() != height;
    SetDimensions(width, height);
    GetNode()->SetLocalScale(Vector3(scale));
    if (changed) OnChangeSize();
}

void ItemIconWidget::OnChangeSize() {
    // The anchored parts follow the icon by themselves; the bottom-left stack is placed by hand.
    OnUpdateBottomLeftWidgets();
}

// Stacks the visible marks upwards from the bottom-left corner, the durability warning first and
// the lock icon next. A hidden mark takes no room, so the lock drops into the corner when there is
// no warning.
void ItemIconWidget::OnUpdateBottomLeftWidgets() {
    const Box2 box = LocalBox();
    Vector2 corner = box.Min + Vector2{BottomLeftGap, BottomLeftGap};
    for (UIWidget* mark : {static_cast<UIWidget*>(_durabilityWarning.Get()), _lockIcon.Get()}) {
        if (!mark || !mark->GetNode()->IsActiveSelf()) continue;
        const Box2 own = mark->LocalBox();
        // Subtracting the mark's own minimum puts its lower-left corner on the spot wherever its
        // pivot is. For a corner at -35 and a mark reaching from -10 to 10, the node goes to -25,
        // and the next mark starts at -35 + 20 + 5 = -10.
        mark->GetNode()->SetLocalPosition({corner - own.Min, 0});
        corner.y += static_cast<float>(mark->Height()) + BottomLeftGap;
    }
}

void ItemIconWidget::LevelWarning(bool warning) {
    _levelLabel->SetColor(warning ? _options.LevelColorWarning : _options.LevelColorNormal);
}

void ItemIconWidget::SetSelect(bool selected, int order) {
    // A chosen item has been seen.
    if (selected && _item && _item->IsNew) {
        // Cleared on the shared item itself, so other icons holding it lose the mark at their next
        // refresh.
        const_cast<ItemData&>(*_item).IsNew = false;
        UIExtension::Show(_newMarker, false);
    }
    // A grid refill tells every icon its choice again, most of them unchanged.
    if (_selectionShown && _selected == selected && _order == order) return;
    _selected = selected;
    _order = order;
    // Until the first call the stored choice has not been drawn, so that call refreshes even when
    // it matches the starting values. _modeShown does the same for SetMode.
    _selectionShown = true;
    RefreshSelector();
}

void ItemIconWidget::SetMultiMode(MultiIconMode mode) {
    if (std::exchange(_multiIconMode, mode) != mode) RefreshSelector();
}

void ItemIconWidget::SetMode(IconMode mode) {
    if (_modeShown && _mode == mode) return;
    _mode = mode;
    _modeShown = true;
    RefreshIconMode();
    // The mode also decides between frame and multiple mark, so the selector has to follow it.
    RefreshSelector();
}

void ItemIconWidget::RefreshIconMode() {
    UIExtension::Show(_disabledOverlay, !IsSelectable());
    if (_selector) _selector->SetColor(IsSelectable() ? _options.SelectorColorEnabled : _options.SelectorColorDisabled);
}

// For an enabled, chosen icon, order 0 gives the single frame, while order 3 gives the multiple
// mark, with "3" in the index mode and a check otherwise. DisabledWithSelectionMark shows the
// check even when the icon is not chosen.
void ItemIconWidget::RefreshSelector() {
    // A dimmed icon that is chosen, or one that carries the mark anyway, and a choice among several show the
    // multiple mark rather than the frame; in the index mode an enabled one shows its place in the order.
    const bool multiple =
        _mode == IconMode::DisabledWithSelectionMark || (_selected && (_mode != IconMode::Enabled || _order > 0));
    const bool index = multiple && _mode == IconMode::Enabled && _multiIconMode == MultiIconMode::Index;
    const bool single = _selected && !multiple;
    // A mark pops in when it appears, not on a second refresh within the same frame.
    const bool fresh = _selectorUpdateFrame != Time::FrameCount();
    // Both are read before the Show calls below change them, as they tell a mark that appears from
    // one that was already there.
    const bool selectorWasShown = _selector && _selector->GetNode()->IsActiveSelf();
    const bool multiWasShown = _multiSelector.Parent && _multiSelector.Parent->GetNode()->IsActiveSelf();
    UIExtension::Show(_selector, single);
    UIExtension::Show(_multiSelector.Parent, multiple);
    UIExtension::Show(_multiSelector.CheckSprite, multiple && !index);
    UIExtension::Show(_multiSelector.IndexBg, index);
    UIExtension::Show(_multiSelector.IndexLabel, index);
    if (index && _multiSelector.IndexLabel) SetLabel(*_multiSelector.IndexLabel, Concat(_order));
    UIExtension::Show(_selectBg, single || multiple);
    if (fresh && single && !selectorWasShown)
        if (auto* player = _selector->GetNode()->Get<TweenerPlayer>()) player->Play();
    if (fresh && multiple && !multiWasShown)
        if (auto* player = _multiSelector.Parent->GetNode()->Get<TweenerPlayer>()) player->Play();
    // Noted on every refresh, even one that shows no mark, so a mark that first appears in a later
    // refresh of the same frame comes up without its animation.
    _selectorUpdateFrame = Time::FrameCount();
}

// Places the icon in one of three ways: at once when instant, by a glide when it has been placed
// since it was last disabled, and otherwise by a jump followed by a fade-in.
void ItemIconWidget::SetPosition(float x, float y, float z, bool instant) {
    const Vector3 position{x, y, z};
    if (instant) {
        // A tween left running would go on moving or fading the icon after it has been placed.
        if (_positionTweener) _positionTweener->SetEnabled(false);
        if (_alphaTweener) _alphaTweener->SetEnabled(false);
        GetNode()->SetLocalPosition(position);
        SetAlpha(1);
    } else if (_isEnabled) {
        SetAlpha(1);
        // An icon that stays where it is, or already glides there, starts no glide: a refill of a long grid would
        // otherwise move every icon for the length of one.
        const bool gliding = _positionTweener && _positionTweener->IsEnabled();
        if (gliding ? _positionTweener->To != position : GetNode()->LocalPosition() != position)
            _positionTweener = TweenPosition::Begin(GetNode(), GlideSeconds, position);
    } else {
        if (_positionTweener) _positionTweener->SetEnabled(false);
        GetNode()->SetLocalPosition(position);
        SetAlpha(0);
        _alphaTweener = TweenAlpha::Begin(GetNode(), FadeInSeconds, 1);
    }
    _isEnabled = true;
}

// Looks the tweener up on the node once and keeps it; the result is null while the node has none.
TweenPosition* ItemIconWidget::PositionTweener() {
    if (!_positionTweener) _positionTweener = GetNode()->Get<TweenPosition>();
    return _positionTweener.Get();
}

TweenAlpha* ItemIconWidget::AlphaTweener() {
    if (!_alphaTweener) _alphaTweener = GetNode()->Get<TweenAlpha>();
    return _alphaTweener.Get();
}

void ItemIconWidget::OnEnable() {
    UIWidget::OnEnable();
    if (_selector) _selector->UpdateAnchors();
    // A fade cut short by hiding could otherwise leave the icon partly transparent.
    SetAlpha(1);
}

void ItemIconWidget::OnDisable() {
    UIWidget::OnDisable();
    // Shown again, it fades in at its place.
    _isEnabled = false;
}

void ItemIconWidget::Show(std::string_view icon, int count, Callback<> clicked) {
    _clicked = std::move(clicked);
    // Cleared before the marks are refreshed, so that all of them hide. It also makes the next
    // item given to Set count as new, which brings back the item picture in place of the sprite.
    _item = nullptr;
    RefreshItemMarks();
    UIExtension::Show(_iconSprite, true);
    UIExtension::Show(_itemIconTexture, false);
    UIExtension::Show(_itemGradeViewer, false);
    if (_itemModifiedCountViewer) _itemModifiedCountViewer->Set(0);
    _iconSprite->SetSpriteName(icon);
    _levelLabel->SetText("");
    _countLabel->SetText(Concat(count));
    UIExtension::Show(_countLabel, count > 0);
}

// Tries the takers in order and stops at the first: long-touch subscribers with Control held,
// click subscribers, the callback given to Set, the item's card, and last a text tooltip for
// currency or points. An icon with an empty title does nothing.
void ItemIconWidget::OnClick() {
    // On the PC a click with Control held stands for the long press of a touch screen.
    if (OnItemLongTouch.HasSubscribers() && Input::IsControlHeld()) return OnItemLongTouch.Raise(this);
    if (OnItemClick.HasSubscribers()) return OnItemClick.Raise(this);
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
    // Without subscribers the click is not cancelled, so the release can still count as an
    // ordinary one.
    if (!OnItemLongTouch.HasSubscribers()) return;
    // The release that ends a long press is no click as well.
    EventCamera::CancelClick();
    OnItemLongTouch.Raise(this);
}

void ItemIconWidget::OnRightClick() {
    OnItemRightClick.Raise(this);
}

void ItemIconWidget::OnPress(bool pressed) {
    OnItemTouch.Raise(this, pressed);
}

void ItemIconWidget::OnDrag(Vector2 delta) {
    OnItemDrag.Raise(this, delta);
}

void ItemIconWidget::OnDragOver() {
    OnItemDragOver.Raise(this);
}

void ItemIconWidget::OnScroll(float delta) {
    OnItemScroll.Raise(this, delta);
}

void ItemIconWidget::OnHover(bool hovered) {
    auto* hint = UIManager::Popup() ? UIManager::Popup()->FindTooltip<ButtonInfoTooltip>() : nullptr;
    if (!hint || !_item) return;
    if (!hovered) {
        // The hint is shared between icons. If the pointer has already entered another one, the
        // hint carries that icon's mark, and this late leave must not hide it.
        if (hint->CreateCode == this) hint->Hide();
        return;
    }
    hint = PopupGroup::Take<ButtonInfoTooltip>();
    hint->CreateCode = this;
    hint->Direction = TooltipBase::TooltipDirection::Vertical;
    hint->Sign = -1;
    // Escaped so that characters in the name are shown as text and not read as markup.
    hint->Set(EscapeMarkup(_item->Name));
    hint->Show(this, {}, 0);
}

// Currency of at least 1 comes first, then friendship points of at least 1. Anything else gives an
// empty title, which OnClick takes as no tooltip.
std::string ItemIconWidget::TooltipTitle() const {
    if (_money.Currency != Currency::Invalid && _money.Amount >= 1)
        return CurrencyText::CurrencyFormat(_money.Amount, _money.Currency);
    if (_friendshipPoint < 1) return {};
    return Concat("[size=24]", L10N::T::_("[icon=faction_amity] 우호도 포인트 {0}", _friendshipPoint), "[/size]");
}

} // namespace Tarvish
