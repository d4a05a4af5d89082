/*
 * Offers the bag and a warehouse's sections as targets and hands the chosen one to a callback. Set
 * must come before the popup is shown: it only stores the request, and OnShow builds the rows from
 * it. A click on a row is turned back into a section name through _tabs, which runs parallel to
 * the rows, and both kinds of click end in Choose.
 */
#include "ui/screens/warehouse/WarehouseTabSelector.h"

#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(WarehouseTabSelector, _playerInvenTab, _tabList, _layout);

std::string WarehouseTabSelector::SizeText(int used, int capacity, bool enabled) {
    return L10N::T::Format(enabled ? "<em>{0}</em>/{1}" : "{0}/{1}", used, capacity);
}

void WarehouseTabSelector::Init() {
    if (std::exchange(_isInit, true)) return;
    _playerInvenTab->GetNode()->Get<Selectable>()->Clicked.Add(this, [this] { Choose(std::nullopt); });
    _tabList->Nodes.Init({this, [this](Node* node) {
                              node->Get<Selectable>()->Clicked.Add(this, [this, node] {
                                  // The index is looked up at the click, since a pooled node can
                                  // stand for another section after each show. The bounds check
                                  // covers a node that has no entry in _tabs.
                                  const int index = _tabList->Nodes.IndexOf(node);
                                  if (index >= 0 && index < std::ssize(_tabs)) Choose(_tabs[index]);
                              });
                          }});
}

void WarehouseTabSelector::Set(const Inventory* warehouse, bool hasMyInven, OnSelect onSelect, int requireSize,
                               std::vector<std::string> exceptList) {
    // Without a warehouse the earlier request stays in place, callback included.
    if (!warehouse) return;
    Init();
    _inven = warehouse;
    _hasMyInven = hasMyInven;
    _onSelect = std::move(onSelect);
    _requireSize = requireSize;
    _exceptList = std::move(exceptList);
}

void WarehouseTabSelector::OnShow() {
    TooltipBase::OnShow();
    // Also covers a popup shown before any Set, when _inven is still null.
    if (!_inven || _inven->Type != Inventory::InventoryType::Warehouse) {
        Hide();
        return;
    }
    Node* bag = _playerInvenTab->GetNode();
    bag->SetActive(_hasMyInven);
    if (_hasMyInven) {
        const Inventory& player = InventorySystem::Instance()->PlayerInventory();
        const int used = player.CurrentSize();
        // Room must be at least _requireSize: with 50 slots and 45 used, 5 items fit and 6 disable
        // the tab.
        const bool enabled = player.Capacity - used >= _requireSize;
        _playerInvenTab->Set(L10N::T::_("가방"), SizeText(used, player.Capacity, enabled));
        bag->Get<Selectable>()->SetDisabled(!enabled);
    }
    const int sectionSize = Yaml::Constants::Instance()->Warehouse.SectionSize;
    _tabs.clear();
    _tabList->Nodes.BeginLoad();
    for (const auto& [name, used] : _inven->Categories) {
        // A skipped section takes neither a node nor an entry in _tabs, so the two stay in step:
        // of A, B and C without B, row 1 and _tabs[1] are both C.
        if (std::ranges::find(_exceptList, name) != _exceptList.end()) continue;
        Node* node = _tabList->Nodes.GetNext();
        node->SetActive(true);
        // Sections share one size from the constants, unlike the bag, which brings its own
        // capacity.
        const bool enabled = sectionSize - used >= _requireSize;
        node->Get<KeyValueLabel>()->Set(EscapeMarkup(name), SizeText(used, sectionSize, enabled));
        node->Get<Selectable>()->SetDisabled(!enabled);
        // The raw name, not the escaped one on the label, because this is what the callback
        // receives.
        _tabs.push_back(name);
    }
    _tabList->Nodes.EndLoad();
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    _tabList->ResetPosition();
}

void WarehouseTabSelector::Choose(std::optional<std::string> section) {
    // The callback is copied and the popup hidden before the call, so the callback may call Set
    // and show this popup again without replacing the function that is running.
    auto onSelect = _onSelect;
    Hide();
    if (onSelect) onSelect(section);
}

} // namespace Tarvish
