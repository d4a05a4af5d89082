// The base of the views that the shop's commodity page shows, one for each view type of the category table.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}
namespace Yaml {
struct ShopCategory;
}

class HorizontalTabList;
class NodesScrollView;
class ShopGroup;

class ShopCommodityListBase : public Component, public IUIInitializable {
    COMPONENT(ShopCommodityListBase, Component)

public:
    using Commodity = Logic::Shop::Commodity;
    using Category = Yaml::ShopCategory;
    using CommodityList = std::vector<Commodity*>;

    Event<const Category&> CategorySelected;
    /// A commodity's purchase was asked for.
    Event<const std::string&> Selected;
    CommodityList CurrentList;

    void Init() override;
    virtual void SelectAndMoveTo(const std::string& commodityId) = 0;
    virtual void SetSubCategories(const std::vector<const Category*>* categories, const Category* selected) = 0;
    virtual void RefreshCategoryNotification() = 0;
    virtual void SetList(const CommodityList& list, bool reset) { CurrentList = list; }
    void UpdateLayout();

protected:
    virtual void OnInit() {}
    ShopGroup* Parent() const { return _parent; }
    /// The bar of sub-categories that the views share: a click raises CategorySelected.
    void BindSubTabs(HorizontalTabList& tabs);
    void FillSubTabs(HorizontalTabList& tabs, const std::vector<const Category*>* categories, const Category* selected);
    void RefreshSubTabBadges(HorizontalTabList& tabs) const;
    /// The sub-categories as a list of tiles, for the views that stand beside a preview: a click raises
    /// CategorySelected. The list runs down the side, and across the top of an upright screen.
    void BindCategoryTiles(NodesScrollView& tiles);
    void FillCategoryTiles(NodesScrollView& tiles, const std::vector<const Category*>* categories,
                           const Category* selected);
    void RefreshCategoryTileBadges(NodesScrollView& tiles) const;
    void TurnCategoryTiles(NodesScrollView& tiles) const;

private:
    static constexpr int SubTabSize = 200;

    ShopGroup* _parent = nullptr;
    std::vector<const Category*> _categories;
    bool _isInit = false;
};

} // namespace Tarvish
