// The view of the modular structures on sale: their kinds as tiles, the sizes of the chosen kind as a grid of buttons
// ("3 × 4"), and the chosen size's information beside a model of the structure, with the button that buys it.
#pragma once

#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/screens/shop/ShopCommodityListBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>

namespace Tarvish {

class NodesScrollView;
class SelectableButton;
class SelectableWidget;
class ShopCommodityWidget;
class UIModelViewer;
class UIWidget;

class ShopCommodityListWithModular : public ShopCommodityListBase, public IScreenResizeReceiver {
    COMPONENT(ShopCommodityListWithModular, ShopCommodityListBase)

public:
    static constexpr float GridGap = 10;

    void SelectAndMoveTo(const std::string&) override {}
    void SetSubCategories(const std::vector<const Category*>* categories, const Category* selected) override;
    void RefreshCategoryNotification() override;
    void SetList(const CommodityList& list, bool reset) override;
    void OnChangeScreenSize() override;
    /// Chooses the size at that place of the list; one past its end hides the information.
    void Set(int index);
    std::optional<int> SelectedIndex() const { return _selectedIndex; }
    /// "3 × 4" for a commodity of modular structures, else its title.
    static std::string SizeText(Commodity& commodity);

protected:
    void OnInit() override;

private:
    void LayOutGrid();
    void ShowModel(Commodity& commodity);

    Link<NodesScrollView> _categoryList;
    Link<SelectableButton> _selectButton;
    Link<UIWidget> _groupedListContainer;
    ListObjectPool<SelectableWidget> _groupedList;
    Link<ShopCommodityWidget> _infoWidget;
    Link<UIModelViewer> _modelViewer;
    std::optional<int> _selectedIndex;
};

} // namespace Tarvish
