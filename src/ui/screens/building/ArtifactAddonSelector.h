// Pages through the add-on items that may go on a building's walls: those of the bag not yet placed, then those taken
// off the building while editing. Dragging an entry out picks its add-on up.
#pragma once

#include "actors/structures/modular/ModularAddons.h"
#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <vector>

namespace Tarvish {

class ItemData;
class Selectable;
class UIWidget;

class ArtifactAddonSelector : public Component {
    COMPONENT(ArtifactAddonSelector, Component)
public:
    /// The least gap between entries.
    static constexpr int ItemMargin = 5;

    /// An entry is being dragged out, as a new add-on.
    Event<const ModularAddon&> AddonSelected;
    /// An entry was pressed (true) or let go (false).
    Event<const ItemData*, bool> AddonItemTouched;

    void ResetAddonList();
    void ShowAddonItemPage(int page);
    void PlacedAddon(const std::string& itemId);
    void RemovedAddon(const Messages::Item& item);
    /// Where the item's entry is, or would be, on the page shown, in the interface's root.
    Vector3 GetItemPosition(const std::string& itemId);

    /// The item as an add-on: its type from its tags, its model from its attribute.
    static ModularAddon MakeAddon(const ItemData& item);
    static Messages::Item ToRecord(const ItemData& item);

    const std::vector<std::shared_ptr<ItemData>>& CurrentPage() const { return _currentPageList; }
    int PageItemCount() const { return _pageItemCount; }
    int CurrentPageIndex() const { return _currentPage; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPressed(Node* node, bool pressed);
    void OnDragged(Node* node, Vector2 delta);
    /// The page's item whose entry holds the node; null for none.
    std::shared_ptr<ItemData> EntryItem(Node* node) const;
    /// The items shown, in order: the bag's unused ones, then those taken off.
    std::vector<std::shared_ptr<ItemData>> Sequence(const std::string& keep = {}) const;
    bool IsUsed(const std::string& itemId) const;

    ListObjectPool<> _addonItems;
    Link<Selectable> _nextButton;
    Link<Selectable> _prevButton;
    Link<Node> _noData;

    std::vector<std::shared_ptr<ItemData>> _addonList;
    std::vector<std::shared_ptr<ItemData>> _removedList;
    std::vector<std::string> _usedList;
    std::vector<std::shared_ptr<ItemData>> _currentPageList;
    int _pageItemCount = 1;
    float _itemMargin = 0;
    Ref<UIWidget> _itemsContainer;
    int _itemBaseSize = 0;
    int _currentPage = 0;
    std::shared_ptr<ItemData> _selectedItem;
    bool _isInit = false;
    Point2 _widgetSize;
};

} // namespace Tarvish
