/*
 * Keeps the working order of a warehouse's sections in the rows themselves until it is sent.
 * Refill builds the rows from the tracked inventory; a move only swaps two names and sets
 * _isChanged, and Submit reads the names back from top to bottom. Adding, renaming and removing go
 * to InventorySystem as soon as they are confirmed, each after a Submit. While the popup is
 * enabled, TrackingInventoryUpdated runs Refill, which replaces the rows and forgets an order not
 * yet sent.
 */
#include "ui/screens/warehouse/WarehouseTabConfig.h"

#include "core/text/L10N.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/warehouse/WarehouseTabConfigItem.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(WarehouseTabConfig, _tabList, _addTabButton);

namespace {

using L10N::T::_;

constexpr int NameLimit = 140;

const Inventory& Tracked() {
    return InventorySystem::Instance()->TrackingInventory();
}

} // namespace

void WarehouseTabConfig::OnAwake() {
    Init();
}

void WarehouseTabConfig::Init() {
    // The flag is set as it is read, so a second call can't add the handlers again and make one
    // click act twice.
    if (std::exchange(_isInit, true)) return;
    // The handlers belong to the row, not to a section, so they still hold when Refill gives the
    // row another name.
    _tabList->Nodes.Init({this, [this](Node* node) {
                              auto* row = node->Get<WarehouseTabConfigItem>();
                              row->Clicked.Add(this, [this, row] { SelectRow(row); });
                              row->OnChangeName.Add(this, &WarehouseTabConfig::Rename);
                              row->OnUp.Add(this, &WarehouseTabConfig::MoveUp);
                              row->OnDown.Add(this, &WarehouseTabConfig::MoveDown);
                              row->OnRemove.Add(this, &WarehouseTabConfig::Remove);
                          }});
    _addTabButton->Clicked.Add(this, &WarehouseTabConfig::Add);
    _addTabButton->SetText(L10N::T::Format("[icon=icon_plus] {0}", _("탭 추가")));
}

void WarehouseTabConfig::OnEnable() {
    TooltipBase::OnEnable();
    InventorySystem::Instance()->TrackingInventoryUpdated.Add(this, &WarehouseTabConfig::Refill);
}

void WarehouseTabConfig::OnDisable() {
    InventorySystem::Instance()->TrackingInventoryUpdated.Remove(this, &WarehouseTabConfig::Refill);
    TooltipBase::OnDisable();
}

void WarehouseTabConfig::OnShow() {
    TooltipBase::OnShow();
    // Updates are heard only while the popup is enabled, so each show reads the inventory afresh.
    Refill();
}

void WarehouseTabConfig::OnHide() {
    Submit();
    TooltipBase::OnHide();
}

void WarehouseTabConfig::Refill() {
    // Must come before the Hide below: OnHide calls Submit, which would otherwise send the names
    // left from the rows' last fill.
    _isChanged = false;
    const Inventory& warehouse = Tracked();
    if (warehouse.Type != Inventory::InventoryType::Warehouse) {
        Hide();
        return;
    }
    _tabList->Nodes.BeginLoad();
    for (const auto& section : warehouse.Categories) {
        Node* node = _tabList->Nodes.GetNext();
        node->SetActive(true);
        node->Get<WarehouseTabConfigItem>()->Set(section);
    }
    _tabList->Nodes.EndLoad();
    _tabSize = static_cast<int>(warehouse.Categories.size());
    // With a capacity of 5, the button still works at four sections and is disabled at five.
    _addTabButton->SetDisabled(_tabSize >= warehouse.CategoryCapacity);
    _tabList->UpdateLayout(true);
}

WarehouseTabConfigItem* WarehouseTabConfig::Row(int index) const {
    return _tabList->Nodes.Get<WarehouseTabConfigItem>(index);
}

void WarehouseTabConfig::Swap(int first, int second) {
    if (first < 0 || second < 0 || first >= _tabSize || second >= _tabSize) return;
    // Both names are copied before either row changes, since Set overwrites Text. The 0 only fills
    // the pair; the row's Set reads just the name.
    const std::pair<std::string, int> a{Row(first)->Text, 0}, b{Row(second)->Text, 0};
    Row(first)->Set(b);
    Row(second)->Set(a);
    _tabList->UpdateLayout(true);
    _isChanged = true;
}

void WarehouseTabConfig::MoveUp(WarehouseTabConfigItem* row) {
    const int index = _tabList->Nodes.IndexOf(row->GetNode());
    // Row 2 trades names with row 1. The top row, or a negative index, changes nothing and leaves
    // _isChanged as it was.
    if (index > 0) Swap(index, index - 1);
}

void WarehouseTabConfig::MoveDown(WarehouseTabConfigItem* row) {
    const int index = _tabList->Nodes.IndexOf(row->GetNode());
    if (index >= 0 && index + 1 < _tabSize) Swap(index, index + 1);
}

void WarehouseTabConfig::Submit() {
    // The flag is cleared as it is read, so the Submit in OnHide sends nothing after one that
    // already went out, or when no row moved.
    if (!std::exchange(_isChanged, false)) return;
    std::vector<std::string> names;
    for (int index = 0; index < _tabSize; ++index) names.push_back(Row(index)->Text);
    InventorySystem::Instance()->SetWarehouseCategoryList(names);
}

void WarehouseTabConfig::Rename(WarehouseTabConfigItem* row) {
    auto* input = PopupGroup::Take<TextInputPopup>();
    if (!input) return;
    // A copy, because a Refill during the prompt can give this row another section's name. The
    // server request must still name the section that was clicked.
    const std::string old = row->Text;
    input->Show({this,
                 [this, old](const std::string& name) {
                     // The pending order still holds the old name, so it has to go out before the
                     // rename makes that name stale.
                     Submit();
                     InventorySystem::Instance()->ChangeWarehouseCategoryName(old, name);
                 }},
                _("바꿀 이름을 적어주세요"), old, false, {}, NameLimit);
}

void WarehouseTabConfig::Add() {
    auto* input = PopupGroup::Take<TextInputPopup>();
    if (!input) return;
    input->Show({this,
                 [this](const std::string& name) {
                     // Runs only once the prompt returns a name, so rows moved earlier are sent
                     // without the new section, which is not among them yet.
                     Submit();
                     InventorySystem::Instance()->AddWarehouseCategory(name);
                 }},
                _("추가할 이름을 적어주세요"), {}, false, {}, NameLimit);
}

void WarehouseTabConfig::Remove(WarehouseTabConfigItem* row) {
    // Kept by value for the answer, which comes later, when the row may show another section or
    // none.
    const std::string name = row->Text;
    UIManager::GetMessageBox()->Show(_("{0:을} 삭제하시겠습니까?", EscapeMarkup(name)),
                                     MessageBox::OnOkCancel{this, [this, name](bool ok) {
                                                                // A cancelled removal sends nothing, and a pending
                                                                // order stays pending.
                                                                if (!ok) return;
                                                                Submit();
                                                                InventorySystem::Instance()->RemoveWarehouseCategory(
                                                                    name);
                                                            }});
}

void WarehouseTabConfig::SelectRow(WarehouseTabConfigItem* row) {
    // Goes over the whole list so that the row selected before is cleared in the same pass.
    for (int index = 0; index < _tabList->Nodes.Count(); ++index) Row(index)->SetSelected(Row(index) == row);
}

} // namespace Tarvish
