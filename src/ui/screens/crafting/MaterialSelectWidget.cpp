#include "ui/screens/crafting/MaterialSelectWidget.h"

#include "core/text/L10N.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(MaterialSelectWidget, _itemList, _titleLabel, _emptyLabel);

void MaterialSelectWidget::OnAwake() {
    Component::OnAwake();
    _itemList->OnUpdateSelectItem.Add(this, &MaterialSelectWidget::OnSelectionChanged);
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
    _candidates = _container->Candidates(index);
    _refreshing = true;
    _itemList->SetSelectableCount(_container->TotalCount(place));
    // What another place holds, or what is locked, shows dimmed and cannot be chosen here.
    _itemList->SetItemList(&_candidates, {}, [this, index](ItemIconWidget& icon) {
        const auto& item = icon.Item();
        const bool taken = item && (item->Locked() || _container->IsSelectedElsewhere(*item, index));
        icon.SetMode(taken ? ItemIconWidget::IconMode::Disabled : ItemIconWidget::IconMode::Enabled);
    });
    _itemList->DeselectAll(false);
    for (const auto& item : place.Selected) _itemList->SelectItem(item->Id, false, false);
    _refreshing = false;
    _emptyLabel->GetNode()->SetActive(_candidates.empty());
}

void MaterialSelectWidget::ResetPosition() {
    _itemList->ResetPosition();
}

void MaterialSelectWidget::OnSelectionChanged() {
    if (_refreshing || !_container || _container->SlotCount() == 0) return;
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
