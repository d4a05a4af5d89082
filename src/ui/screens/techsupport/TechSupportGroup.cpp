/*
 * Runs a screen bound to one workbench: opening hands the workbench to the estimate page, asks for
 * the estimates under that page's key and lists the bag items that can be reworked. A choice in
 * the list goes through OnSelectItem to the page, whose Target is what RefreshItemList reads to
 * restore the choice after the list is rebuilt. Subscriptions to the inventory and tech-support
 * systems last from OnOpened to OnClosed, while those to the list and to the screen's own events
 * are made once, in OnStart.
 */
#include "ui/screens/techsupport/TechSupportGroup.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePopup.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(TechSupportGroup, _titleWidget, _itemNotFound, _estimatePageWidget, _portraitWidget, _itemList);

namespace {

TechSupportSystem& TechSupport() {
    return *TechSupportSystem::Instance();
}

/// The bag's own item, which the screen may hand on to the crafting screen.
std::shared_ptr<ItemData> BagItem(const std::string& id) {
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    const auto found = std::ranges::find(items, id, [](const auto& item) { return item->Id; });
    // Null when the bag does not hold the id, which OnSelectItem turns into a cleared page.
    return found == items.end() ? nullptr : *found;
}

} // namespace

// The cast picks the overload that takes an id, as the bare name Open would be ambiguous.
void TechSupportGroup::AddUriMethods(UriMethods& methods) {
    // The bare link opens nothing: the screen is always about one workbench.
    methods.Add("{entityId}", this,
                static_cast<void (TechSupportGroup::*)(const std::string&)>(&TechSupportGroup::Open));
    UIBase::AddUriMethods(methods);
}

void TechSupportGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget->Object()) title->SetTitle(L10N::T::_("기술지원"));
    // With one selectable item, LastSelectedItem in OnSelectItem is the whole selection.
    _itemList->SetSelectableCount(1);
    _itemList->FixedIconSize = true;
    _itemList->EquipmentsSelectable = true;
    _itemList->OnUpdateSelectItem.Add(this, &TechSupportGroup::OnSelectItem);
    OnOpenSucceed.Add(this, &TechSupportGroup::OnOpened);
    OnCloseSucceed.Add(this, &TechSupportGroup::OnClosed);
    SetChildrenActive(false);
}

// The HasInstance check lets a link be followed while there is no artifact manager: nothing opens
// then.
void TechSupportGroup::Open(const std::string& entityId) {
    if (const Artifact* workbench =
            ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(entityId) : nullptr)
        Open(*workbench);
}

void TechSupportGroup::Open(const Artifact& workbench) {
    // The page needs its workbench before the screen opens, because OnOpened requests the
    // estimates with the page's PropKey.
    _estimatePageWidget->SetArtifact(workbench);
    UIBase::Open();
}

void TechSupportGroup::OnOpened() {
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &TechSupportGroup::OnInventoryUpdated);
    TechSupport().DecorationRemoved.Add(this, &TechSupportGroup::OnDecorationRemoved);
    TechSupport().EstimatesLoadFailed.Add(this, &TechSupportGroup::OnEstimatesFailed);
    TechSupport().RequestAllEstimates(_estimatePageWidget->PropKey);
    // Must precede RefreshItemList, which would otherwise select the item left in the page's
    // Target by the last opening.
    ClearItem();
    RefreshItemList();
    UpdateLayout();
}

// Mirrors OnOpened: a handler left in place would still be subscribed when the next opening adds
// it again. The popup is looked up in the popup group and hidden here explicitly.
void TechSupportGroup::OnClosed() {
    InventorySystem::Instance()->PlayerInventoryUpdated.Remove(this, &TechSupportGroup::OnInventoryUpdated);
    TechSupport().DecorationRemoved.Remove(this, &TechSupportGroup::OnDecorationRemoved);
    TechSupport().EstimatesLoadFailed.Remove(this, &TechSupportGroup::OnEstimatesFailed);
    TechSupport().ClearEstimates();
    if (auto* popup = UIManager::Popup()->FindTooltip<Popup::TechSupportEstimatePopup>()) popup->Hide();
}

void TechSupportGroup::OnInventoryUpdated() {
    if (IsOpened()) RefreshItemList();
}

// Unlike an inventory update, this drops the chosen item first, so the refresh has nothing to
// select again.
void TechSupportGroup::OnDecorationRemoved() {
    if (!IsOpened()) return;
    ClearItem();
    RefreshItemList();
}

void TechSupportGroup::OnEstimatesFailed() {
    // Without the estimates the page would wait for good: the screen closes, and the workbench's touch asks again.
    if (IsOpened()) ForceClose();
}

void TechSupportGroup::RefreshItemList() {
    _itemList->DeselectAllItems(false);
    _itemList->SetItemList(&InventorySystem::Instance()->PlayerItemList(),
                           [](const ItemData& item) { return TechSupportSystem::CanTechSupport(&item); });
    // Counted after the filter, so a bag full of unsuitable items also shows the notice in place
    // of the list.
    const bool any = _itemList->Count() > 0;
    _itemNotFound->SetActive(!any);
    _itemList->GetNode()->SetActive(any);
    _itemList->Reposition();
    // The item chosen before comes back on its first reform slot.
    if (const auto& item = _estimatePageWidget->Target.Item) _itemList->SelectItem(item->Id, true, true);
}

// An icon may be missing or hold no item, and its item may have left the bag; each case clears the
// page.
void TechSupportGroup::OnSelectItem() {
    const ItemIconWidget* icon = _itemList->LastSelectedItem();
    const auto item = icon && icon->Item() ? BagItem(icon->Item()->Id) : nullptr;
    if (item)
        SetItem(item);
    else
        ClearItem();
}

// Each newly set item starts at reform slot 0, whichever slot the page showed before.
void TechSupportGroup::SetItem(std::shared_ptr<ItemData> item) {
    _estimatePageWidget->SetItem({.Item = std::move(item), .ReformSlotIndex = 0});
}

void TechSupportGroup::ClearItem() {
    _estimatePageWidget->SetItem({.Item = nullptr, .ReformSlotIndex = 0});
}

bool TechSupportGroup::ShowsItemNotFound() const {
    return _itemNotFound->IsActiveSelf();
}

void TechSupportGroup::UpdateLayout() {
    // Active only outside portrait orientation; the node is optional.
    if (_portraitWidget) _portraitWidget->SetActive(!IsPortrait());
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish::UI
