// The market's sortable, paged list of products: a header of sort columns over a virtual list of rows. It keeps the
// chosen order on the device, asks for the next page when the player pulls past the end, and reports the selection.
#pragma once

#include "core/shared/Market.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/market/Commodities.h"
#include "ui/framework/controls/inputs/SortableColumnWidget.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include <functional>
#include <memory>

namespace Tarvish {

class AnimationWidget;
class CommodityNode;
class CommoditySelectableColumn;
class QInfiniteScrollView;
class UILabel;
class UIWidget;

class CommodityList : public Component {
    COMPONENT(CommodityList, Component)

public:
    using Item = std::shared_ptr<Logic::Market::Commodity>;
    using SortState = SortableColumnBase::State;
    static constexpr SortState DefaultSortState = SortState::Ascending;
    static constexpr Shared::Market::ProductSortField DefaultSortField = Shared::Market::ProductSortField::Price;

    /// The newly selected product, or null.
    Event<const Item&> CommoditySelected;
    Item Selected;

    void Init();
    /// Where the rows scroll, under the column headers.
    UIWidget* RowsArea() const;
    void Set(Logic::Market::Commodities* commodities);
    void SetFilter(std::function<bool(const Logic::Market::Commodity&)> filter);
    void SetProductType(Logic::Market::ProductType type);
    void SetLoading();
    Messages::SortCondition GetSortCondition() const;
    void SetSortValues(SortState state, Shared::Market::ProductSortField field);
    void PaymentReceived(const std::string& productId);
    void UpdateCommodity(const Item& commodity);
    void ResetPosition();
    /// Room after the last row, so that a bar laid over the list's foot hides none.
    void SetScrollEndPadding(int padding);
    /// Takes its own copy: a caller may hand in `Selected` itself, which the choice clears first.
    void Select(Item commodity);
    /// The rows in view, for whoever looks at the list.
    std::vector<CommodityNode*> VisibleRows() const;

protected:
    void OnDisable() override;

private:
    using View = VirtualScrollView::View<Item, CommodityNode>;

    void UpdateList();
    void UpdateSortCondition();
    void RefreshColumns();
    void OnClickColumn(const Shared::Market::ProductSortField& field);
    Shared::Market::ProductSortField AcceptableField(Shared::Market::ProductSortField previous) const;
    bool HasActiveColumn(Shared::Market::ProductSortField field) const;
    void SaveSort() const;
    void UpdateResultGuide();
    void OnClickRow(CommodityNode& row);

    Link<QInfiniteScrollView> _commodityList;
    Ref<AnimationWidget> _noData;
    Ref<UILabel> _resultGuide;
    Ref<AnimationWidget> _loadingIcon;
    Ref<CommoditySelectableColumn> _historyColumn;
    Ref<Node> _receiveColumn;
    Link<Node> _header;
    std::string _prefKey;
    std::vector<Ref<Node>> _onlyOnline;

    std::function<bool(const Logic::Market::Commodity&)> _filterFunc;
    Logic::Market::Commodities* _commodities = nullptr;
    Ref<View> _commodityView;
    Logic::Market::ProductType _productType = Logic::Market::ProductType::Searched;
    std::vector<Ref<CommoditySelectableColumn>> _selectableColumns;
    SortState _savedSortState = DefaultSortState;
    Shared::Market::ProductSortField _savedSortField = DefaultSortField;
    std::string _saveSortStateKey;
    std::string _saveSortFieldKey;
    bool _isInit = false;
};

} // namespace Tarvish
