/*
 * Finds item prototypes by name or id and asks the server to make the clicked one at the chosen
 * level. Init loads and sorts the prototypes once; FilterItem then rebuilds _filteredList, whose
 * entries point back into _prototypes by index. A click goes from the node to its list entry, from
 * there to the prototype's id, and ends in a command whose reply is shown as a system message.
 */
#include "ui/screens/devtools/make/CreateItemWidget.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "devtools/console/Commands.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CreateItemWidget, _searchInput, _clearButton, _items, _intSelector);

std::string CreateItemWidget::Command(const std::string& itemId, int level) {
    return L10N::T::Format("it {0} {1}", itemId, level);
}

void CreateItemWidget::OnEnable() {
    Init();
    FilterItem("");
}

// Called on enabling and before each filtering. While the prototype data is not there it returns
// without setting _isInit, so a later call tries again.
void CreateItemWidget::Init() {
    if (_isInit) return;
    _intSelector->Set(MaxLevel, 1, MaxLevel);
    if (!Yaml::PrototypeYaml::Instance()) return;
    _isInit = true;
    for (const auto& [id, prototypes] : Yaml::PrototypeYaml::All()) {
        // An id can have several prototypes; the first stands for them all, and an id with none is
        // skipped.
        if (!prototypes.empty()) _prototypes.emplace_back(id, &prototypes.front());
    }
    // Must come before any filtering, because the entries hold indices into this order. Equal
    // names keep the order of the data.
    std::ranges::stable_sort(_prototypes, [](const auto& x, const auto& y) {
        return x.second->Name.ToString() < y.second->Name.ToString();
    });
    _itemsView = _items->Initialize<Entry, SelectableWidget>(
        [](SelectableWidget& node, const Entry& entry) {
            node.GetNode()->FindDescendant("Text")->Get<UILabel>()->SetText(entry.second);
        },
        [this](SelectableWidget& node) { node.Clicked.Add(this, [this, &node] { OnClickItemNode(node); }); });
    _itemsView->SetList({});
    _searchInput->OnSubmit.Add(this, [this] { FilterItem(_searchInput->GetValue()); });
    PointerEvents::Get(_clearButton.Get())->Clicked.Add(this, [this](Node*) { FilterItem(""); });
}

void CreateItemWidget::FilterItem(const std::string& text) {
    Init();
    _filterName = text;
    // Writes the filter back into the input, so the clear button and a fresh opening of the page
    // also empty the box.
    _searchInput->SetValue(text, false);
    RefreshItems();
}

void CreateItemWidget::RefreshItems() {
    _filteredList.clear();
    // An empty filter shows nothing here, not the whole catalogue.
    if (!_filterName.empty()) {
        for (int index = 0; index < std::ssize(_prototypes); ++index) {
            const auto& [id, prototype] = _prototypes[index];
            const std::string& name = prototype->Name.ToString();
            if (name.find(_filterName) == std::string::npos && id.find(_filterName) == std::string::npos) continue;
            _filteredList.emplace_back(
                index, L10N::T::Format("{0} [Lv.{1}~{2}]", name, prototype->MinLevel, prototype->MaxLevel));
        }
    }
    // The view is null until Init has succeeded.
    if (!_itemsView) return;
    _itemsView->SetList(_filteredList);
    _items->ResetPosition();
}

void CreateItemWidget::OnClickItemNode(SelectableWidget& node) {
    // The position is looked up at the click, as the view may show other entries in the same node
    // after scrolling.
    const int index = _itemsView ? _itemsView->IndexOf(node) : -1;
    if (index < 0 || index >= std::ssize(_filteredList)) return;
    // Two steps: if the clicked row's entry is (42, label), the id comes from _prototypes[42].
    const std::string& itemId = _prototypes.at(_filteredList[index].first).first;
    Connections::Frontend()
        .Send(Messages::Cheat{Command(itemId, _intSelector->Value())})
        .On<Messages::Info>(this, [](const Messages::Info& info) { UIManager::SystemMsg(info.Text, 3); });
}

} // namespace Tarvish
