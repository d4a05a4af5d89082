/*
 * Lets the player pick items from a given list or an inventory and reports the choice, or null
 * when the popup closes without one. Callers chain the setters before showing it; what they set
 * lasts for one showing, as OnHide clears it through ResetArguments. FillData turns the settings
 * into a list, a limit and captions. From then on each selection change runs through
 * OnUpdateSelectItem, which tells the caller, renames the button and shows the item's card.
 * OnConfirm and OnHide share _isConfirmed, which decides whether closing counts as a cancel.
 */
#include "ui/framework/popups/items/PopupItemSelector.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "core/text/L10N.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(PopupItemSelector, _okBtn, _cancelBtn, _titleLabel, _titleButton, _helperLabel, _helperWidget,
                 _itemList, _layout);

namespace {

constexpr const char* RummageMotion = "Avatar_Ransack";
constexpr int HelperPadding = 20;
constexpr int RootMargin = 30;

} // namespace

// The inventory choice is dropped because RefreshItemList prefers an inventory to a given list.
// For the same reason MyInventory and TargetInventory can leave _items as it is.
PopupItemSelector& PopupItemSelector::Items(ItemVector items) {
    _items = std::move(items);
    _inventory.reset();
    return *this;
}

PopupItemSelector& PopupItemSelector::MyInventory() {
    _inventory = Inventory::My;
    return *this;
}

PopupItemSelector& PopupItemSelector::TargetInventory() {
    _inventory = Inventory::Target;
    return *this;
}

PopupItemSelector& PopupItemSelector::Filter(Predicate filter) {
    _filterFunc = std::move(filter);
    return *this;
}

// Both overloads replace the amount getter, so the later call decides it, even when it passes
// none.
PopupItemSelector& PopupItemSelector::SelectableCount(int count, AmountGetter amount) {
    _selectableCount = count;
    _itemAmountGetter = std::move(amount);
    return *this;
}

PopupItemSelector& PopupItemSelector::SelectableCount(CountGetter count, AmountGetter amount) {
    _selectableCountGetter = std::move(count);
    _itemAmountGetter = std::move(amount);
    return *this;
}

PopupItemSelector& PopupItemSelector::Title(SyncString title, SyncString subTitle) {
    // Keeps FillData from writing the default title over this one.
    _isTitleOverride = true;
    _titleLabel->Set(std::move(title), std::move(subTitle));
    return *this;
}

PopupItemSelector& PopupItemSelector::TitleClicked(Callback<> onClick) {
    _onClickTitle = std::move(onClick);
    return *this;
}

PopupItemSelector& PopupItemSelector::ConfirmText(std::string text) {
    _confirmText = std::move(text);
    return *this;
}

PopupItemSelector& PopupItemSelector::AutoFillText(std::string text) {
    _autoFillText = std::move(text);
    return *this;
}

PopupItemSelector& PopupItemSelector::CancelText(std::string text) {
    _cancelText = std::move(text);
    return *this;
}

// The two OnConfirmed overloads do not replace each other: with both set, both are called, the
// single item first.
PopupItemSelector& PopupItemSelector::OnConfirmed(OnItem callback) {
    _callbackItemFunction = std::move(callback);
    return *this;
}

PopupItemSelector& PopupItemSelector::OnConfirmed(OnList callback) {
    _callbackListFunction = std::move(callback);
    return *this;
}

PopupItemSelector& PopupItemSelector::OnChanged(OnItem callback) {
    _callbackItemSelectChangedFunction = std::move(callback);
    return *this;
}

PopupItemSelector& PopupItemSelector::OnChanged(OnList callback) {
    _callbackItemsSelectChangedFunction = std::move(callback);
    return *this;
}

PopupItemSelector& PopupItemSelector::HelpText(std::string text) {
    _hasHelperText = true;
    // Kept besides the label's copy, since ShowEmptiness swaps the label between this text and the
    // empty text.
    _helpText = std::move(text);
    _helperLabel->SetText(_helpText);
    return *this;
}

PopupItemSelector& PopupItemSelector::EmptyText(std::string text) {
    _emptyText = std::move(text);
    return *this;
}

void PopupItemSelector::AttachLoadingRingToHelperLabel() {
    PopupGroup* holder = UIManager::Popup();
    LoadingRingWidget* ring = holder ? holder->LoadingRing() : nullptr;
    if (!ring) return;
    // Half the ring's width is added to the width of the printed words: words 120 wide and a ring
    // 40 wide give 140. The words are measured now, so the help text has to be set before the ring
    // is attached.
    const float x = _helperLabel->PrintedSize().x + static_cast<float>(ring->GetNode()->Get<UIWidget>()->Width()) / 2;
    ring->AttachToWidget(_helperLabel->GetNode(), {x, 0, 0});
}

void PopupItemSelector::DetachLoadingRingFromHelperLabel() {
    PopupGroup* holder = UIManager::Popup();
    if (LoadingRingWidget* ring = holder ? holder->LoadingRing() : nullptr)
        ring->DetachFromWidget(_helperLabel->GetNode());
}

void PopupItemSelector::OnAwake() {
    TooltipBase::OnAwake();
    _okBtn->Clicked.RemoveAll(this);
    _okBtn->Clicked.Add(this, &PopupItemSelector::OnConfirm);
    _cancelBtn->Clicked.RemoveAll(this);
    // Hiding without _isConfirmed is what makes this a cancel: OnHide then reports null.
    _cancelBtn->Clicked.Add(this, [this] { Hide(); });
    _itemList->OnUpdateSelectItem.Add(this, &PopupItemSelector::OnUpdateSelectItem);
    // Remembered before any layout, since UpdateLayout may narrow the widget, and a width read
    // later could be the narrowed one.
    _baseWidth = GetNode()->Get<UIWidget>()->Width();
    _titleButton->Clicked.Add(this, [this] { _onClickTitle(); });
    if (InventorySystem::Instance()) {
        // An update matters only while its own inventory is the source. A given list leaves
        // _inventory empty, and so does hiding, so neither handler then touches the list.
        InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, [this] {
            if (_inventory == Inventory::My) RefreshItemList();
        });
        InventorySystem::Instance()->TrackingInventoryUpdated.Add(this, [this] {
            if (_inventory == Inventory::Target) RefreshItemList();
        });
    }
}

void PopupItemSelector::RefreshItemList() {
    const ItemVector* items = _items ? &*_items : nullptr;
    // An inventory wins over a given list. With neither, the list gets null.
    if (_inventory && InventorySystem::Instance()) {
        InventorySystem& system = *InventorySystem::Instance();
        items = _inventory == Inventory::My ? &system.PlayerInventory().Items : &system.TrackingInventory().Items;
    }
    _itemList->SetItemList(items, _filterFunc);
    ShowEmptiness();
}

/// With nothing to choose from, the button that would pick something is disabled, and the popup says why.
void PopupItemSelector::ShowEmptiness() {
    const bool empty = _itemList->Count() == 0;
    // With a limit below 1 the button confirms without a selection, so it stays usable even when
    // the list is empty.
    _okBtn->SetDisabled(empty && Limit() >= 1);
    const bool wasEmpty = std::exchange(_showsEmptyText, empty && !_emptyText.empty());
    _helperLabel->SetText(_showsEmptyText ? _emptyText : _helpText);
    // While the popup is inactive only the texts and the button's state are updated; the layout is
    // left alone.
    if (!GetNode()->IsActive()) return;
    UpdateLayout();
    // The grid grew or shrank with the words under it: its first row goes back under the title, whole.
    if (wasEmpty != _showsEmptyText) _itemList->ResetPosition();
}

int PopupItemSelector::Limit() const {
    // Asked of the list and not read from _selectableCount, which the overload taking a count
    // getter does not change.
    return _itemList->SelectableCount();
}

void PopupItemSelector::FillData() {
    if (!_items && !_inventory) _inventory = Inventory::My;
    RefreshItemList();
    _itemList->SetSelectableCount(_selectableCount);
    _itemList->SetSelectableAmount(_itemAmountGetter, _selectableCountGetter, false);
    // RefreshItemList has already judged the button, but by the limit that the list had before;
    // now that the limit is set, it is judged again.
    ShowEmptiness();
    RefreshButtonText();
    if (!_isTitleOverride) _titleLabel->Set(L10N::T::_("아이템 선택 창"), std::string());
}

void PopupItemSelector::RefreshButtonText() {
    // The exact opposite of the test at the top of OnConfirm, so that the caption tells what a
    // press will do; change them together. With a limit of 5 and nothing selected the button
    // offers to fill, and after one selection it confirms. With a limit of 0 it confirms from the
    // start.
    const bool confirms = Limit() < 1 || _itemList->SelectedCount() > 0;
    const std::string& caption = confirms ? _confirmText : _autoFillText;
    // With room for one item the button picks it: there is nothing to fill.
    const std::string fallback = confirms       ? L10N::T::_("확인")
                                 : Limit() == 1 ? L10N::T::_("선택")
                                                : L10N::T::_("자동 채우기");
    _okBtn->SetText(!caption.empty() ? caption : fallback);
    _cancelBtn->SetText(!_cancelText.empty() ? _cancelText : L10N::T::_("취소"));
}

void PopupItemSelector::UpdateLayout() {
    if (const UIWidget* root = UIRootAnchor::GetRootAnchor(AnchorType::Base)) {
        // Room is left on the right for the item's card.
        const int room = root->Width() - RootMargin - ItemInfoTooltip::CardWidth();
        // If the card were 400 wide, a root of 900 would leave 900 - 30 - 400 = 470, and a popup
        // designed 600 wide would shrink to 470. A root of 1280 leaves 850, so it would keep its
        // 600.
        GetNode()->Get<UIWidget>()->SetWidth(std::min(room, _baseWidth));
    }
    const bool helps = _hasHelperText || _showsEmptyText;
    UIExtension::Show(_helperWidget, helps);
    if (helps) {
        // The words wrap to the popup's width, narrower upright on a phone, before their height is measured.
        _layout.UpdateLayout();
        UIUtility::UpdateAnchors(GetNode());
        _helperWidget->SetHeight(static_cast<int>(_helperLabel->PrintedSize().y) + HelperPadding);
    }
    // Needed again after the pass above, since the helper's height has been set only now and the
    // other parts are arranged around it.
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    PlaceBesideLeftEdge();
}

void PopupItemSelector::PlaceBesideLeftEdge() {
    const UIWidget* root = UIRootAnchor::GetRootAnchor(AnchorType::Base);
    if (!root) return;
    // The middle of the popup's left side goes to the middle of the base area's left side, moved
    // in by Margin. Without a base area the popup stays where it is.
    const Vector2 edge = UIUtility::GetPosition(*root, {0, 0.5f}) + Vector2(Margin, 0);
    UIUtility::SetPosition(*GetNode()->Get<UIWidget>(), edge, {0, 0.5f});
}

void PopupItemSelector::OnShow() {
    TooltipBase::OnShow();
    PlaceBesideLeftEdge();
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().Motion(RummageMotion);
    // Each showing starts unconfirmed, so a close by any way other than OnConfirm is reported as a
    // cancel.
    _isConfirmed = false;
}

void PopupItemSelector::OnUpdateSelectItem() {
    // The item clicked last, which need not be one of those selected; null when there is none.
    const ItemIconWidget* touched = _itemList->LastClickedItem();
    const ItemData* item = touched ? touched->Item().get() : nullptr;
    const Chosen chosen = _itemList->SelectedList();
    _callbackItemSelectChangedFunction(item);
    // The list is a local, so the pointer is good only during the call; a callback that needs the
    // items later has to copy them.
    _callbackItemsSelectChangedFunction(&chosen);
    RefreshButtonText();
    if (item)
        ShowItemInfo(*item);
    else
        HideItemInfo();
}

void PopupItemSelector::ShowItemInfo(const ItemData& item) {
    ItemInfoTooltip* card = PopupGroup::Take<ItemInfoTooltip>();
    if (!card) return;
    card->Sign = 1;
    // The card gets its own copy of the item, so it does not depend on the one in the list staying
    // alive.
    card->Set(std::make_shared<const ItemData>(item));
    // The card is placed by hand below: its left side goes next to this popup's right side, in the
    // room that UpdateLayout left free.
    card->AutoPosition = false;
    card->Show();
    const Vector2 edge = UIUtility::GetPosition(*GetNode()->Get<UIWidget>(), {1, 0.5f}) + Vector2(Margin, 0);
    UIUtility::SetPosition(*card->GetNode()->Get<UIWidget>(), edge, {0, 0.5f});
    card->HideIgnoreParent = GetNode();
    HideIgnoreParent = card->GetNode();
    card->HideArrow();
    // Once it goes, by a touch elsewhere or for another caller, the card is no longer this popup's to hide.
    card->AddOnFinished({this, [this] {
                             _itemInfoTooltip = nullptr;
                             HideIgnoreParent = nullptr;
                         }});
    _itemInfoTooltip = card;
}

void PopupItemSelector::HideItemInfo() {
    if (_itemInfoTooltip) _itemInfoTooltip->Hide();
    _itemInfoTooltip = nullptr;
    HideIgnoreParent = nullptr;
}

void PopupItemSelector::OnConfirm() {
    // With nothing selected yet, the first press only selects and leaves the popup open, so the
    // player sees the choice and confirms it with a second press.
    if (Limit() >= 1 && _itemList->SelectedCount() == 0) {
        _itemList->SelectAllItems();
        return;
    }
    const ItemIconWidget* last = _itemList->LastSelectedItem();
    const ItemData* item = last ? last->Item().get() : nullptr;
    const Chosen chosen = _itemList->SelectedList();
    // Set before ReportAndHide, since OnHide reads it and would otherwise report a cancel as well.
    _isConfirmed = true;
    // Copies, since a callback that takes the popup anew resets it.
    ReportAndHide([single = _callbackItemFunction, list = _callbackListFunction, item, chosen] {
        single(item);
        // A confirmed list is never null, though it can be empty when the limit is below 1; null
        // stands for a cancel.
        list(&chosen);
    });
}

void PopupItemSelector::OnHide() {
    TooltipBase::OnHide();
    // Nothing that answered this showing may reach the next, and the ring that waited with it goes.
    _showing.LapseCallbacks();
    DetachLoadingRingFromHelperLabel();
    if (!_isConfirmed) {
        // Copied out because ResetArguments empties the members before the calls are made.
        const OnItem single = _callbackItemFunction;
        const OnList list = _callbackListFunction;
        ResetArguments();
        single(nullptr);
        list(nullptr);
    }
    ResetArguments();
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().RefreshMotion(RummageMotion);
    // The change callbacks are empty by now, so clearing the selection cannot reach the caller as
    // a change.
    _itemList->DeselectAllItems(false);
    HideItemInfo();
}

// Puts the settings back to their defaults, among them a limit of one item and the default title.
// A new setter needs its field cleared here too, or its value would carry over into the next
// caller's showing.
void PopupItemSelector::ResetArguments() {
    _items.reset();
    _inventory.reset();
    _filterFunc = nullptr;
    _selectableCountGetter = nullptr;
    _itemAmountGetter = nullptr;
    _confirmText.clear();
    _autoFillText.clear();
    _cancelText.clear();
    _callbackItemFunction = {};
    _callbackListFunction = {};
    _callbackItemSelectChangedFunction = {};
    _callbackItemsSelectChangedFunction = {};
    _onClickTitle = {};
    _selectableCount = 1;
    _isTitleOverride = false;
    _hasHelperText = false;
    _showsEmptyText = false;
    _helpText.clear();
    _emptyText.clear();
}

} // namespace Tarvish
