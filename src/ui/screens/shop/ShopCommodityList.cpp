/*
 * Shows the page's commodities as a scrolling list under the sub-category tabs and turns clicks
 * into events. SetList fills the rows at once, but a reset is finished in OnLateUpdate, after the
 * frame's layout. A move asked for in between is kept and carried out there, so SelectAndMoveTo
 * belongs after SetList, which drops an earlier request.
 */
#include "ui/screens/shop/ShopCommodityList.h"

#include "data/shop/ShopCategories.h"
#include "logic/shop/Commodity.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/screens/shop/ShopGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityList, _subTabList, _scrollList);

void ShopCommodityList::OnInit() {
    BindSubTabs(*_subTabList);
    _scrollList->Nodes.Init(
        {this, [this](Node* node) {
             auto* widget = node->Get<ShopCommodityWidget>();
             widget->Clicked.Add(this, [this, widget] { ItemClicked(_scrollList->Nodes.IndexOf(widget->GetNode())); });
         }});
}

void ShopCommodityList::SetList(const CommodityList& list, bool reset) {
    Init();
    ShopCommodityListBase::SetList(list, reset);
    _scrollList->Nodes.BeginLoad();
    // The rows are filled in the order of CurrentList, so a row's index is also its commodity's
    // index; ItemClicked and MoveToNode rely on that.
    for (Commodity* commodity : CurrentList) _scrollList->Nodes.GetNext()->Get<ShopCommodityWidget>()->Set(*commodity);
    _scrollList->Nodes.EndLoad();
    _scrollList->Reposition(reset, !reset);
    _pendingReset = reset;
    _pendingSelect.clear();
}

void ShopCommodityList::SetSubCategories(const std::vector<const Category*>* categories, const Category* selected) {
    Init();
    FillSubTabs(*_subTabList, categories, selected);
}

void ShopCommodityList::OnLateUpdate() {
    // The bar of sub-categories changes the list's room after the list was filled.
    if (!std::exchange(_pendingReset, false)) return;
    // The anchors come first, so that the scroll's start is worked out from the new size.
    UIUtility::UpdateAnchors(GetNode());
    _scrollList->ResetPosition();
    // _pendingReset is already false here, so this call moves at once instead of queueing itself
    // again. It is virtual, so a derived view's selection runs too.
    if (!_pendingSelect.empty()) SelectAndMoveTo(std::exchange(_pendingSelect, {}));
}

void ShopCommodityList::RefreshCategoryNotification() {
    RefreshSubTabBadges(*_subTabList);
}

int ShopCommodityList::IndexOf(const std::string& commodityId) const {
    for (size_t index = 0; index < CurrentList.size(); ++index) {
        if (CurrentList[index]->Id == commodityId) return static_cast<int>(index);
    }
    return -1;
}

void ShopCommodityList::SelectAndMoveTo(const std::string& commodityId) {
    const int index = IndexOf(commodityId);
    // An id that is not in the current list is ignored, and a request already waiting stays.
    if (index < 0) return;
    // A list just filled goes back to its start after this frame's layout; the move waits for that.
    if (_pendingReset) {
        _pendingSelect = commodityId;
        return;
    }
    _scrollList->MoveToNode(index, true, true);
}

void ShopCommodityList::ItemClicked(int index) {
    if (index >= 0 && index < static_cast<int>(CurrentList.size())) OnItemClicked(*CurrentList[index]);
}

void ShopCommodityList::OnItemClicked(Commodity& commodity) {
    Selected.Raise(commodity.Id);
}

} // namespace Tarvish
