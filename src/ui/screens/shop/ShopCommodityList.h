// The plain view of the shop's commodity page: a bar of sub-categories over a scrolling list of commodities.
#pragma once

#include "ui/screens/shop/ShopCommodityListBase.h"

#include <string>

namespace Tarvish {

class HorizontalTabList;
class NodesScrollView;

class ShopCommodityList : public ShopCommodityListBase {
    COMPONENT(ShopCommodityList, ShopCommodityListBase)

public:
    void SelectAndMoveTo(const std::string& commodityId) override;
    void SetSubCategories(const std::vector<const Category*>* categories, const Category* selected) override;
    void RefreshCategoryNotification() override;
    void SetList(const CommodityList& list, bool reset) override;
    NodesScrollView& ScrollList() const { return *_scrollList; }

protected:
    void OnInit() override;
    virtual void OnItemClicked(Commodity& commodity);

private:
    void OnLateUpdate() override;
    void ItemClicked(int index);
    int IndexOf(const std::string& commodityId) const;

    Link<HorizontalTabList> _subTabList;
    Link<NodesScrollView> _scrollList;
    bool _pendingReset = false;
    /// A commodity asked for while the list waited for its reset: moved to once the list is back at its start.
    std::string _pendingSelect;
};

} // namespace Tarvish
