// The shop's commodity page: shows the view that the category's view type names, forwards its choices to the shop
// screen, tells it every new list, and carries the coin transfer button.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}
namespace Yaml {
struct ShopCategory;
}

class SelectableButton;
class ShopCommodityListBase;

class ShopCommoditiesPage : public Component, public IUIInitializable, public virtual RectLayout::ICompatible {
    COMPONENT(ShopCommoditiesPage, Component)

public:
    using Commodity = Logic::Shop::Commodity;
    using Category = Yaml::ShopCategory;
    using CommodityList = std::vector<Commodity*>;

    Event<const CommodityList&> ListChanged;
    Event<const Category&> CategorySelected;
    Event<const std::string&> Selected;
    Event<> CoinTransferClicked;

    void Init() override;
    void Set(const Category& category, const CommodityList& commodities, bool reset);
    void SetCoinTransferButton(const std::string& categoryKey);
    void SetSubCategories(const std::vector<const Category*>* categories, const Category* selected);
    void RefreshCategoryNotification();
    void SelectAndMoveTo(const std::string& commodityId);
    ShopCommodityListBase* CurrentPage() const { return _currentPage.Get(); }
    /// Takes the size that the screen's layout gives it, lays out the view shown and keeps the coin transfer button
    /// in its top-right corner.
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;

private:
    Link<SelectableButton> _coinTransferButton;
    OrderedMap<std::string, Ref<ShopCommodityListBase>> _pages;
    Ref<ShopCommodityListBase> _currentPage;
    bool _isInit = false;
};

} // namespace Tarvish
