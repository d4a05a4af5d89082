// The page of the item-making screen that makes any item: found by its name or id, made at the chosen level.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Yaml {
struct Prototype;
}

class IntSelector;
class QInfiniteScrollView;
class SelectableWidget;
class UIInput;

class CreateItemWidget : public Component {
    COMPONENT(CreateItemWidget, Component)

public:
    static constexpr int MaxLevel = 60;

    /// The index into the prototypes, and what the list shows.
    using Entry = std::pair<int, std::string>;

    void FilterItem(const std::string& text);
    const std::vector<Entry>& Filtered() const { return _filteredList; }
    /// "it {0} {1}" with the item and the level.
    static std::string Command(const std::string& itemId, int level);

private:
    void OnEnable() override;
    void Init();
    void RefreshItems();
    void OnClickItemNode(SelectableWidget& node);

    Link<UIInput> _searchInput;
    Link<Node> _clearButton;
    Link<QInfiniteScrollView> _items;
    Link<IntSelector> _intSelector;
    Ref<VirtualScrollView::View<Entry, SelectableWidget>> _itemsView;
    std::vector<std::pair<std::string, const Yaml::Prototype*>> _prototypes;
    std::vector<Entry> _filteredList;
    std::string _filterName;
    bool _isInit = false;
};

} // namespace Tarvish
