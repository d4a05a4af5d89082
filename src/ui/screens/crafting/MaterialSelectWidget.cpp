/*
 * Fills a slot of a SlotContainer with items from the player's bag. Refresh reads the container's
 * current slot, writes its needs into the upper bar, lists the suitable items with the slot's
 * selection restored, and lets CheckItems mark the icons and record a warning by item id. A change
 * in the grid comes back through OnSelectionChanged, which writes the choice into the slot and
 * redraws the count and the item card. The slot keeps the choice and the grid is rebuilt from it,
 * so _refreshingItemList marks a rebuild that must not be taken for the player's own choice.
 */
#include "ui/screens/crafting/MaterialSelectWidget.h"

#include "core/text/L10N.h"
#include "logic/crafting/CraftSlotInfo.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/RecipeToolInfo.h"
#include "logic/menu/MenuSystem.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/crafting/slots/SlotInfoPopup.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MaterialSelectWidget, _titleWidget, _textMaterialName, _textMaterialCount, _helpLinkSprite,
                 _textTagLevel, _textRequiredTags, _labelMaterial, _textRequiredMaterials, _marketSearchButton,
                 _itemList, _itemInfo, _emptyLabel, _colorTagLevelNormal, _colorTagLevelWarning, _nameRow, _tagRow);

namespace {

using Warning = MaterialSelectWidget::WarningType;
using Mode = ItemIconWidget::IconMode;

// The bool exists to make the registration run during static initialisation. RefreshMaterialInfo
// reads these texts back with GetName, so a new warning type needs an entry here as well.
const bool named = L10N::T::NameEnumerators({
    {Warning::None, ""},
    {Warning::InsufficientTagLevel, "[icon=icon_make_alert] 아이템의 레벨이 낮습니다."},
    {Warning::Unmodifiable, "[icon=icon_make_alert] 가공 횟수가 부족합니다."},
    {Warning::SelectedByOtherSlot, "[icon=icon_make_alert] 다른 슬롯에서 이미 선택되었습니다."},
    {Warning::PreviouslyAssigned, "[icon=icon_make_alert] 이미 건설에 투입된 아이템입니다."},
    {Warning::Locked, "[icon=icon_make_alert] 보호 중인 아이템입니다."},
    {Warning::AlreadyReformed, "[icon=icon_make_alert] 이미 개조된 아이템입니다."},
});

} // namespace

void MaterialSelectWidget::OnAwake() {
    Component::OnAwake();
    // Materials are counted one by one, so each takes one cell whatever its size.
    _itemList->FixedIconSize = true;
    _itemList->OnUpdateSelectItem.Add(this, &MaterialSelectWidget::OnSelectionChanged);
    _helpLinkSprite->Clicked.Add(this, &MaterialSelectWidget::OnClickHelpLink);
    // The button is an optional link, and whether the market is enabled is asked here once, not at
    // each refresh.
    if (_marketSearchButton) {
        const bool market = MenuSystem::Instance()->IsEnabled(MenuType::Market);
        _marketSearchButton->GetNode()->SetActive(market);
        _marketSearchButton->Clicked.Add(this, &MaterialSelectWidget::OnClickMarketSearch);
    }
    _labelMaterial->SetText(L10N::T::_("재질"));
}

void MaterialSelectWidget::OnEnable() {
    Component::OnEnable();
    // The bag can change while the widget is enabled but no container is set yet, hence the check
    // inside the handler.
    if (auto inventory = InventorySystem::Instance())
        inventory->PlayerInventoryUpdated.Add(this, [this] {
            if (_slotContainer) RefreshItemList();
        });
}

void MaterialSelectWidget::OnDisable() {
    // HasInstance is asked first because the inventory system may already be gone when the widget
    // is disabled. The handler is a lambda, so it is removed through its owner.
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
    Component::OnDisable();
}

void MaterialSelectWidget::OnClickHelpLink() {
    const SlotInfo* slot = _slotContainer ? _slotContainer->CurrentSlot : nullptr;
    if (!slot) return;
    const auto* sources = slot->SlotSourceInfo();
    if (auto* popup = PopupGroup::Take<SlotInfoPopup>())
        popup
            ->Set(slot->Name, slot->RequiredLevel(), slot->RequiredTags(), slot->RequiredMaterials(),
                  sources ? *sources : std::vector<Yaml::SlotSourceInfo>{})
            ->Show();
}

void MaterialSelectWidget::OnClickMarketSearch() {
    const SlotInfo* slot = _slotContainer ? _slotContainer->CurrentSlot : nullptr;
    if (!slot) return;
    MarketGroup::OpenAndSearch(&slot->RequiredTags(), &slot->RequiredMaterials(), slot->RequiredLevel());
}

// The card comes last: it looks up the warning that RefreshItemList has just recorded for the
// touched item.
void MaterialSelectWidget::Refresh() {
    RefreshUpperBar();
    RefreshItemList();
    RefreshMaterialInfo();
}

void MaterialSelectWidget::SetCountText(const SlotInfo& slot) {
    _textMaterialCount->SetText(L10N::T::Format("{0} / {1}", slot.CurrentCount(), slot.TotalCount()));
}

void MaterialSelectWidget::RefreshUpperBar() {
    const SlotInfo* slot = _slotContainer ? _slotContainer->CurrentSlot : nullptr;
    if (!slot) return;
    _textMaterialName->SetText(slot->Name);
    SetCountText(*slot);
    const int level = slot->RequiredLevel();
    // A required level of 1 or less asks nothing worth telling, so the label is hidden and keeps
    // its old text.
    UIExtension::Show(_textTagLevel, level > 1);
    if (level > 1) _textTagLevel->SetText(L10N::T::_("{0:lv:} 이상", level));
    const std::string tags = ItemUtil::LocalizedTagRequiredMsg(&slot->RequiredTags(), false);
    const std::string materials = ItemUtil::LocalizedTagRequiredMsg(&slot->RequiredMaterials(), false);
    const bool both = !tags.empty() && !materials.empty();
    // The first label takes whichever requirement exists. With tags and materials both are shown,
    // the second behind its own caption; with materials alone they move into the tags' label and
    // the caption and second label are hidden.
    _textRequiredTags->SetText(tags.empty() ? materials : tags);
    UIExtension::Show(_labelMaterial, both);
    UIExtension::Show(_textRequiredMaterials, both);
    if (both) _textRequiredMaterials->SetText(materials);
    // The rows are laid out after the labels have been filled and hidden, since both change the
    // room they take.
    _nameRow.UpdateLayout();
    _tagRow.UpdateLayout();
}

void MaterialSelectWidget::RefreshItemList() {
    // Clearing and reselecting below may raise OnUpdateSelectItem. Without this flag
    // OnSelectionChanged would write a cleared or half-restored choice into the slot.
    _refreshingItemList = true;
    _warningDictionary.clear();
    _itemList->DeselectAllItems(false);
    SlotInfo* slot = _slotContainer ? _slotContainer->CurrentSlot : nullptr;
    _sortedList.clear();
    if (slot) {
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            // With true the check also lets through items that CheckItems, asking again with
            // false, dims as too low in level. They are listed so that the player can see why they
            // do not fit.
            if (item && slot->IsSuitableItem(*item, true)) _sortedList.push_back(item);
        }
        // A negative comparison puts the first item ahead. The sort is stable, so items of equal
        // priority keep the order of the bag.
        std::ranges::stable_sort(_sortedList, [this](const auto& a, const auto& b) {
            return _slotContainer->ItemPriorityComparison(*a, *b) < 0;
        });
    }
    const auto& assigned = slot ? slot->PreviouslyAssignedItems() : SlotInfo::Empty;
    // Each chosen icon shows its place in the order of choosing.
    const auto numbered = [](ItemIconWidget& icon) { icon.SetMultiMode(ItemIconWidget::MultiIconMode::Index); };
    std::vector<ItemList::SetStruct> sets{{.List = &_sortedList, .OnInit = numbered}};
    // Items put in earlier form a second set after the candidates. They are not in _sortedList, so
    // ChosenCandidates can never return them.
    if (!assigned.empty())
        sets.push_back({.List = &assigned, .OnInit = [this, numbered](ItemIconWidget& icon) {
                            numbered(icon);
                            icon.SetMode(Mode::DisabledWithSelectionMark);
                            // Recorded while the icon is set up, so that CheckItems finds it and
                            // leaves the icon alone.
                            _warningDictionary[icon.Item()->Id] = Warning::PreviouslyAssigned;
                        }});
    _itemList->EquipmentsSelectable = slot && slot->IsTool();
    // Earlier items use up part of the total: 5 needed with 3 put in leaves 2 to choose. The lower
    // bound of 0 covers a slot that already has more than it needs.
    if (slot) _itemList->SetSelectableCount(std::max(0, slot->TotalCount() - slot->PreviouslyAssignedItemsCount()));
    _itemList->SetItemList(sets);
    if (slot) {
        // Selected in the slot's stored order, which also gives the icons their numbers. An item
        // that is no longer listed is not selected, and the comparison of counts below notices it.
        for (const auto& item : slot->SelectedItems()) _itemList->SelectItem(item->Id, false, false);
        // An item left the bag, or the list holds fewer than the place did.
        if (static_cast<int>(slot->SelectedItems().size()) != _itemList->SelectedCount())
            slot->SetSelectedItems(ChosenCandidates());
        // Runs once the icons exist and the selection is settled, because it overwrites the modes
        // of icons that cannot be used.
        CheckItems(*slot);
    }
    _itemList->Reposition(false, true);
    if (_emptyLabel) UIExtension::Show(_emptyLabel, _sortedList.empty() && assigned.empty());
    _refreshingItemList = false;
}

// Goes through the shown icons and leaves one warning for each. The checks do not stop at the
// first hit: a locked item that another slot has chosen and whose level is too low ends as
// InsufficientTagLevel, with its icon in Disabled mode.
void MaterialSelectWidget::CheckItems(const SlotInfo& slot) {
    const auto& others = _slotContainer->GatherOtherSlotsSelectedItemIds(&slot);
    // Null when the slot is of another kind, so the checks on the slot type below are skipped for
    // it.
    const auto* craftSlot = dynamic_cast<const CraftSlotInfo*>(&slot);
    _itemList->ForEachIcon([&](ItemIconWidget& icon) {
        const auto& item = icon.Item();
        if (!item) return;
        const auto found = _warningDictionary.find(item->Id);
        // This icon got its mode and warning when the list was filled, and the checks below would
        // replace both.
        if (found != _warningDictionary.end() && found->second == Warning::PreviouslyAssigned) return;
        Warning warning = Warning::None;
        if (item->Locked()) warning = Warning::Locked;
        if (others.contains(item->Id)) {
            icon.SetMode(Mode::DisabledWithSelectionMark);
            warning = Warning::SelectedByOtherSlot;
        }
        if (!slot.IsSuitableItem(*item, false)) {
            icon.SetMode(Mode::Disabled);
            icon.LevelWarning(true);
            warning = Warning::InsufficientTagLevel;
        }
        if (craftSlot && craftSlot->SlotType() == Crafting::RecipeSlot::Type::ModifyBase && item->ModifiableCount < 1) {
            icon.SetMode(Mode::Disabled);
            warning = Warning::Unmodifiable;
        }
        if (dynamic_cast<const TechSupportBaseSlotInfo*>(&slot)) {
            // The item being reworked is the place's only choice, and cannot be let go.
            icon.SetMode(Mode::DisabledWithSelectionMark);
            // Clears whatever the checks above have found, so the card shows no warning for this
            // item.
            warning = Warning::None;
        } else if (craftSlot && craftSlot->SlotType() == Crafting::RecipeSlot::Type::ReformBase &&
                   Crafting::TechSupportTarget::HasReformSlot(item.get()) &&
                   !Crafting::TechSupportTarget::HasEmptyReformSlot(item.get())) {
            // Reached when the item has reform slots and none of them is empty.
            icon.SetMode(Mode::Disabled);
            warning = Warning::AlreadyReformed;
        }
        // None is stored too, so a lookup after the check finds an entry for every item checked.
        _warningDictionary[item->Id] = warning;
    });
}

MaterialSelectWidget::WarningType MaterialSelectWidget::WarningOf(const std::string& itemId) const {
    // An id that was never listed gives None, the same as an item without a warning.
    const auto found = _warningDictionary.find(itemId);
    return found == _warningDictionary.end() ? Warning::None : found->second;
}

void MaterialSelectWidget::RefreshMaterialInfo() {
    const ItemIconWidget* touched = _itemList->LastClickedItem();
    // Nothing may have been clicked yet, and an icon may hold no item; both count as no item and
    // hide the card.
    const auto& item = touched ? touched->Item() : nullptr;
    const Warning warning = item ? WarningOf(item->Id) : Warning::None;
    // The level in the upper bar takes the warning colour when the touched item is too low. This
    // stands before the check of _itemInfo, so it works without a card as well.
    _textTagLevel->SetColor(warning == Warning::InsufficientTagLevel ? _colorTagLevelWarning : _colorTagLevelNormal);
    if (!_itemInfo) return;
    if (!item) return _itemInfo->Hide();
    _itemInfo->Show(item, warning == Warning::None ? std::string() : L10N::T::GetName(warning));
}

void MaterialSelectWidget::ResetpositionItemList() {
    _itemList->ResetPosition();
}

SlotInfo::ItemList MaterialSelectWidget::ChosenCandidates() const {
    // In the order of choosing: units are cut from the front of the list.
    SlotInfo::ItemList chosen;
    // The outer loop runs over the grid's selection and so sets the order. The inner one finds the
    // shared pointer for the raw one by address, which relies on _sortedList being the list the
    // grid was filled from.
    for (const ItemData* item : _itemList->SelectedList()) {
        for (const auto& candidate : _sortedList)
            if (candidate.get() == item) chosen.push_back(candidate);
    }
    return chosen;
}

void MaterialSelectWidget::OnSelectionChanged() {
    if (_refreshingItemList) return;
    if (SlotInfo* slot = _slotContainer ? _slotContainer->CurrentSlot : nullptr) {
        // The slot is written first because SetCountText reads the count from it.
        slot->SetSelectedItems(ChosenCandidates());
        SetCountText(*slot);
        RefreshMaterialInfo();
    }
    // Raised last, so that a listener reading the slot finds the new choice.
    ItemSelectionUpdated.Raise();
}

Node* MaterialSelectWidget::GetFirstSelectableEnabledItemOrNull() const {
    ItemIconWidget* icon = _itemList->GetFirstSelectableEnabledItemOrNull();
    return icon ? icon->GetNode() : nullptr;
}

} // namespace Tarvish
