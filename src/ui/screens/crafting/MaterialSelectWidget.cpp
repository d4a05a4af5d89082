#include "ui/screens/crafting/MaterialSelectWidget.h"

#include "core/text/L10N.h"
#include "logic/crafting/Recipe.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/crafting/slots/SlotInfoPopup.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MaterialSelectWidget, _itemList, _titleLabel, _emptyLabel, _textTagLevel, _helpLink, _itemInfo,
                 _colorTagLevelNormal, _colorTagLevelWarning);

namespace {

using Warning = MaterialSelectWidget::WarningType;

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
    _itemList->OnUpdateSelectItem.Add(this, &MaterialSelectWidget::OnSelectionChanged);
    // Materials are counted one by one, so each takes one cell whatever its size.
    _itemList->FixedIconSize = true;
    _helpLink->Clicked.Add(this, &MaterialSelectWidget::OnClickHelpLink);
}

void MaterialSelectWidget::OnClickHelpLink() {
    if (!_container) return;
    const auto current = _container->CurrentSlot();
    if (!current) return;
    const ItemSlot* slot = _container->GetSlot(current->Index).Slot;
    if (slot) SlotInfoPopup::Open(*slot);
}

void MaterialSelectWidget::OnEnable() {
    Component::OnEnable();
    if (auto inventory = InventorySystem::Instance())
        inventory->PlayerInventoryUpdated.Add(this, [this] {
            if (_container) Refresh();
        });
}

void MaterialSelectWidget::OnDisable() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
    Component::OnDisable();
}

void MaterialSelectWidget::CheckItem(ItemIconWidget& icon, int index) {
    const auto& item = icon.Item();
    if (!item) return;
    const auto& place = _container->GetSlot(index);
    Warning warning = Warning::None;
    icon.SetMode(ItemIconWidget::IconMode::Enabled);
    // The bag keeps what the player has locked: it may not be spent here.
    if (item->Locked()) {
        warning = Warning::Locked;
        icon.SetMode(ItemIconWidget::IconMode::Disabled);
    }
    if (_container->IsSelectedElsewhere(*item, index)) {
        warning = Warning::SelectedByOtherSlot;
        icon.SetMode(ItemIconWidget::IconMode::DisabledWithSelectionMark);
    }
    if (!place.Slot->IsSuitableItem(*item, false)) {
        warning = Warning::InsufficientTagLevel;
        icon.SetMode(ItemIconWidget::IconMode::Disabled);
        icon.SetLevelWarning(true);
    }
    if (const auto* recipeSlot = dynamic_cast<const Crafting::RecipeSlot*>(place.Slot);
        recipeSlot && recipeSlot->SlotType == Crafting::RecipeSlot::Type::ModifyBase && item->ModifiableCount < 1) {
        warning = Warning::Unmodifiable;
        icon.SetMode(ItemIconWidget::IconMode::Disabled);
    }
    // TODO(tech support): a reform base slot refuses an item without an empty reform slot
    _warningDictionary[item->Id] = warning;
}

void MaterialSelectWidget::RefreshMaterialInfo() {
    const ItemIconWidget* touched = _itemList->LastClickedItem();
    const auto& item = touched ? touched->Item() : nullptr;
    const auto found = item ? _warningDictionary.find(item->Id) : _warningDictionary.end();
    const Warning warning = found != _warningDictionary.end() ? found->second : Warning::None;
    if (_textTagLevel)
        _textTagLevel->SetColor(warning == Warning::InsufficientTagLevel ? _colorTagLevelWarning
                                                                         : _colorTagLevelNormal);
    if (!_itemInfo) return;
    if (!item) return _itemInfo->Hide();
    _itemInfo->Show(item, warning == Warning::None ? std::string() : L10N::T::GetName(warning));
}

void MaterialSelectWidget::Set(CraftSlotContainer* container) {
    _container = container;
    Refresh();
}

void MaterialSelectWidget::Refresh() {
    if (!_container || _container->SlotCount() == 0) {
        _itemList->SetItemList(nullptr);
        _titleLabel->SetText("");
        _emptyLabel->GetNode()->SetActive(true);
        return;
    }
    const int index = _container->CurrentSlotIndex();
    const auto& place = _container->GetSlot(index);
    const std::string tags = ItemUtil::LocalizedTagRequiredMsg(&place.Slot->AllowedTags, true);
    const bool plain = place.IsTool || tags.empty() || tags == place.Slot->Name;
    _titleLabel->SetText(plain ? (place.IsTool ? tags : place.Slot->Name)
                               : L10N::T::Format("{0} [71716B]·[-] {1}", place.Slot->Name, tags));
    if (_textTagLevel) {
        const int level = place.Slot->RequiredLevel;
        _textTagLevel->GetNode()->SetActive(level > 1);
        if (level > 1) _textTagLevel->SetText(L10N::T::_("{0:lv:} 이상", level));
    }
    _candidates = _container->Candidates(index);
    _refreshing = true;
    _warningDictionary.clear();
    _itemList->SetSelectableCount(_container->TotalCount(place));
    _itemList->SetItemList(&_candidates, {}, [this, index](ItemIconWidget& icon) {
        icon.SetMultiMode(ItemIconWidget::MultiIconMode::Index);
        CheckItem(icon, index);
    });
    _itemList->DeselectAll(false);
    for (const auto& item : place.Selected) _itemList->SelectItem(item->Id, false, false);
    _refreshing = false;
    _emptyLabel->GetNode()->SetActive(_candidates.empty());
    RefreshMaterialInfo();
}

void MaterialSelectWidget::ResetPosition() {
    _itemList->ResetPosition();
}

void MaterialSelectWidget::OnSelectionChanged() {
    if (_refreshing || !_container || _container->SlotCount() == 0) return;
    RefreshMaterialInfo();
    auto& place = _container->GetSlot(_container->CurrentSlotIndex());
    const auto chosen = _itemList->SelectedList();
    // Keep the order of choosing: units are cut from the front of the list.
    CraftSlotContainer::ItemList selected;
    for (const ItemData* item : chosen) {
        for (const auto& candidate : _candidates) {
            if (candidate.get() == item) selected.push_back(candidate);
        }
    }
    place.Selected.clear();
    for (const auto& item : selected) _container->ToggleItem(_container->CurrentSlotIndex(), item);
    if (selected.empty()) _container->ClearSelectionOf(_container->CurrentSlotIndex());
    ItemSelectionUpdated.Raise();
}

Node* MaterialSelectWidget::GetFirstSelectableEnabledItemOrNull() const {
    for (const auto& item : _candidates) {
        if (_itemList->IsSelected(item->Id) || item->Locked() ||
            _container->IsSelectedElsewhere(*item, _container->CurrentSlotIndex()))
            continue;
        if (ItemIconWidget* icon = _itemList->FindIcon(item->Id)) return icon->GetNode();
    }
    return nullptr;
}

} // namespace Tarvish
