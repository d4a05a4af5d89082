/*
 * Turns a set of market goods into virtual rows and drives the order in which they are requested.
 * Set keeps a pointer to goods that it does not own, and UpdateList passes them through the filter
 * into the view; a click on a column stores the new order, writes it into the request and asks
 * again. The selection is matched by product id, since a reload can bring new copies. Rows exist
 * only after Init, so Set and SetProductType call it themselves.
 */
#include "ui/screens/market/CommodityList.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "logic/items/ItemData.h"
#include "logic/market/MarketSystem.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/CommoditySelectableColumn.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <array>

namespace Tarvish {

DEFINE_COMPONENT(CommodityList, _commodityList, _noData, _resultGuide, _loadingIcon, _historyColumn, _receiveColumn,
                 _header, _prefKey, _onlyOnline);

using L10N::T::_;
using Logic::Market::ProductType;
using Shared::Market::ProductSortField;

namespace {

// The order counts: AcceptableField takes the first of these, other than the lost field, that has
// an active column.
constexpr std::array SortFieldsByTime{ProductSortField::RegisteredAt, ProductSortField::ExpiresAt,
                                      ProductSortField::PurchasedAt};
constexpr float GuideBelowLastRow = 40;

bool IsTimeField(ProductSortField field) {
    return std::ranges::find(SortFieldsByTime, field) != SortFieldsByTime.end();
}

} // namespace

UIWidget* CommodityList::RowsArea() const {
    return _commodityList->GetNode()->Get<UIWidget>();
}

void CommodityList::Init() {
    if (std::exchange(_isInit, true)) return;
    _saveSortStateKey = "MarketSort_State_" + _prefKey;
    _saveSortFieldKey = "MarketSort_Field_" + _prefKey;
    // The keys end in _prefKey, so lists with different keys remember separate orders.
    // SetSortValues replaces a stored None or Invalid with the default.
    SetSortValues(static_cast<SortState>(Preferences::GetInt(_saveSortStateKey, 0)),
                  static_cast<ProductSortField>(Preferences::GetInt(_saveSortFieldKey, -1)));
    for (auto* column : _header->GetAllInChildren<CommoditySelectableColumn>()) {
        column->Init();
        _selectableColumns.emplace_back(column);
        column->Clicked.Add(this, &CommodityList::OnClickColumn);
    }
    // The click handler is tied to the row, not to a product: OnClickRow reads row.Data at the
    // moment of the click, so a row that was given another product since then reports the current
    // one.
    _commodityView = _commodityList->Initialize<Item, CommodityNode>(
        [this](CommodityNode& row, const Item& item) {
            row.Set(item, _productType);
            row.SetSelected(Selected && item && item->Id == Selected->Id);
        },
        [this](CommodityNode& row) { row.Clicked.Add(this, [this, &row] { OnClickRow(row); }); });
    _commodityList->DragFinishedOnLast.Add(this, [this] {
        if (_commodities) _commodities->Get(false);
    });
    // Goes before RefreshColumns, which counts active columns alone: a sort column hidden here
    // must not go on holding the saved order.
    for (const auto& node : _onlyOnline) {
        if (node) node->SetActive(GameManager::ClusterMode == ClusterMode::Online);
    }
    RefreshColumns();
}

// The rows are filled in the favourites callback, so they show the goods as they stand when it
// runs. The raw pointer is kept, and the goods must outlive the list's use of them.
void CommodityList::Set(Logic::Market::Commodities* commodities) {
    Init();
    _commodities = commodities;
    MarketSystem::Instance()->GetFavoriteProduct({this, [this] {
                                                      UpdateList();
                                                      UpdateSortCondition();
                                                  }});
}

void CommodityList::SetScrollEndPadding(int padding) {
    _commodityList->EndPadding = padding;
}

void CommodityList::SetFilter(std::function<bool(const Logic::Market::Commodity&)> filter) {
    _filterFunc = std::move(filter);
    UpdateList();
}

// One history column serves several types, so its heading and the field it sorts by change
// together. Both must be set before RefreshColumns looks for a column that matches the saved
// field.
void CommodityList::SetProductType(ProductType type) {
    Init();
    _productType = type;
    if (_historyColumn) {
        switch (type) {
        case ProductType::Expired:
            _historyColumn->SetText(_("수령기한"));
            _historyColumn->Value = ProductSortField::ExpiresAt;
            break;
        case ProductType::Sold:
            _historyColumn->SetText(_("판매시간"));
            _historyColumn->Value = ProductSortField::PurchasedAt;
            break;
        case ProductType::Purchased:
            _historyColumn->SetText(_("구매시간"));
            _historyColumn->Value = ProductSortField::PurchasedAt;
            break;
        default: _historyColumn->SetText(_("남은시간")); _historyColumn->Value = ProductSortField::ExpiresAt;
        }
    }
    if (_receiveColumn) _receiveColumn->SetActive(type == ProductType::Sold);
    for (const auto& column : _selectableColumns) column->SetClickEnabled(type != ProductType::Favorites);
    RefreshColumns();
}

Messages::SortCondition CommodityList::GetSortCondition() const {
    return {.Field = _savedSortField, .Ascending = _savedSortState == SortState::Ascending};
}

// Keeps None and Invalid out of the saved pair: given both, it stores Ascending and Price.
// GetSortCondition relies on this when it reduces the state to one flag.
void CommodityList::SetSortValues(SortState state, ProductSortField field) {
    _savedSortState = state == SortState::None ? DefaultSortState : state;
    _savedSortField = field == ProductSortField::Invalid ? DefaultSortField : field;
}

void CommodityList::SaveSort() const {
    Preferences::SetInt(_saveSortStateKey, static_cast<int>(_savedSortState));
    Preferences::SetInt(_saveSortFieldKey, static_cast<int>(_savedSortField));
}

void CommodityList::UpdateSortCondition() {
    if (_commodities) _commodities->Request.Condition = GetSortCondition();
}

bool CommodityList::HasActiveColumn(ProductSortField field) const {
    return std::ranges::any_of(_selectableColumns, [&](const auto& column) {
        return column && column->GetNode()->IsActive() && column->Value == field;
    });
}

// Keeps the field while an active column shows it. A lost time field passes to another time: if
// PurchasedAt is saved and ExpiresAt is the one time column left, RegisteredAt is tried first and
// fails, then ExpiresAt is returned. Other lost fields become Price.
ProductSortField CommodityList::AcceptableField(ProductSortField previous) const {
    if (HasActiveColumn(previous)) return previous;
    if (!IsTimeField(previous)) return ProductSortField::Price;
    for (auto field : SortFieldsByTime) {
        if (field != previous && HasActiveColumn(field)) return field;
    }
    return ProductSortField::Price;
}

void CommodityList::RefreshColumns() {
    const auto acceptable = AcceptableField(_savedSortField);
    if (acceptable != _savedSortField) {
        SetSortValues(_savedSortState, acceptable);
        SaveSort();
        UpdateSortCondition();
    }
    for (const auto& column : _selectableColumns) {
        column->SetState(column->Value == _savedSortField ? _savedSortState : SortState::None);
    }
}

void CommodityList::OnClickColumn(const ProductSortField& field) {
    if (!_commodities || _commodities->Goods.empty() || _commodities->Request.IsLoading) return;
    SortState advanced = DefaultSortState;
    for (const auto& column : _selectableColumns) {
        if (column->Value == field) {
            advanced = column->NextState();
        } else {
            column->SetState(SortState::None);
        }
    }
    SetSortValues(advanced, field);
    SaveSort();
    // The condition must be in the request before Get(true), or the goods would be asked for in
    // the old order.
    UpdateSortCondition();
    _commodities->Get(true);
}

void CommodityList::UpdateList() {
    if (!_isInit) return;
    std::vector<Item> shown;
    if (_commodities) {
        for (const auto& product : _commodities->Goods) {
            if (product->GetItem() && (!_filterFunc || _filterFunc(*product))) shown.push_back(product);
        }
    }
    _commodityView->SetList(std::move(shown));
    // The choice stays with its product, which the new page may hold as another copy; one that left goes unchosen.
    Item kept = Selected;
    if (kept && (!_commodities || std::ranges::none_of(_commodities->Goods,
                                                       [&](const Item& product) { return product->Id == kept->Id; })))
        kept = nullptr;
    // Select looks the id up in Goods again, so Selected moves on to the new copy without raising
    // an event. It follows SetList so that the refilled rows get their highlight.
    Select(kept);
    _commodityList->Panel().SetAlpha(1);
    if (_noData) {
        _noData->GetNode()->SetActive(_commodityView->Count() == 0);
        _noData->SetAlpha(1, false);
    }
    UpdateResultGuide();
    if (_loadingIcon) _loadingIcon->SetAlpha(0);
    _commodityList->UpdateLayout();
}

// With Request.Index at 40, 33 goods held, no load running and NoMore unset, noMore comes out
// true; with 40 goods it is false and the player is invited to scroll on.
void CommodityList::UpdateResultGuide() {
    if (!_resultGuide) return;
    // A page that came back shorter than asked for was the last, though the list learns so only from an empty one.
    const bool noMore = _commodities && (_commodities->Request.NoMore ||
                                         (!_commodities->Request.IsLoading &&
                                          static_cast<int>(_commodities->Goods.size()) < _commodities->Request.Index));
    const bool empty = _commodityView->Count() == 0;
    const std::string more =
        Platform::Instance().UsePCUI() ? _("아래로 굴려서 상품 더 찾기") : _("위로 밀어서 상품 더 찾기");
    // A first page that never came leaves nothing to scroll: the list says so, and a category or a search asks again.
    const bool failed = empty && _commodities && _commodities->Request.GaveUp;
    // Failure outranks the invitation to scroll, which outranks the closing texts: a page that the
    // filter emptied still invites scrolling while more may come.
    _resultGuide->SetText(failed    ? _("상품 목록을 불러오지 못했습니다.")
                          : !noMore ? more
                                    : (empty ? _("등록된 상품이 없습니다.") : _("더 이상 등록된 상품이 없습니다.")));
    // From the top of the list: in the middle of an empty one, else under the last row.
    const float top = _commodityList->ViewLength() / 2;
    // A view 600 long with a node offset of 200 gives 300 - 40 - 200 = 60 above the middle.
    const float y = empty ? 0 : top - GuideBelowLastRow - _commodityList->GetNodeOffset(_commodityView->Count());
    _resultGuide->GetNode()->SetLocalPosition({0, y, 0});
    _resultGuide->GetNode()->SetActive(true);
}

// Hides the rows until UpdateList shows them again. The icon is set to 0 without animation first,
// so that it fades in from nothing. Clearing an existing selection also tells the listeners, with
// null.
void CommodityList::SetLoading() {
    _commodityList->Panel().SetAlpha(0);
    if (_noData) _noData->SetAlpha(0, false);
    if (_loadingIcon) {
        _loadingIcon->SetAlpha(0, false);
        _loadingIcon->GetNode()->SetActive(true);
        _loadingIcon->SetAlpha(1);
    }
    Select(nullptr);
}

void CommodityList::Select(Item commodity) {
    const std::string previous = Selected ? Selected->Id : "";
    Selected = nullptr;
    if (commodity && _commodities) {
        for (const auto& product : _commodities->Goods) {
            if (product->Id == commodity->Id) Selected = product;
        }
    }
    const std::string current = Selected ? Selected->Id : "";
    if (_commodityView) {
        for (auto* row : _commodityView->List()) {
            if (row) row->SetSelected(row->Data && !current.empty() && row->Data->Id == current);
        }
    }
    // The rows are repainted before this check, because a refill may have put other products in
    // them under the same selection. The event and the scrolling are for a changed id.
    if (current == previous) return;
    CommoditySelected.Raise(commodity);
    if (!Selected || !_commodityView) return;
    const auto& items = _commodityView->Items();
    // Compares pointers, which works because UpdateList fills the view with the same shared
    // objects that Goods holds. A chosen product that the filter hides is not found, and the list
    // stays where it is.
    const auto at = std::ranges::find(items, Selected);
    if (at != items.end()) _commodityList->MoveToVisibleArea(static_cast<int>(at - items.begin()));
}

void CommodityList::OnClickRow(CommodityNode& row) {
    if (!row.Data) return;
    const bool deselect = Selected && Selected->Id == row.Data->Id;
    Select(deselect ? nullptr : row.Data);
    // Upright the level and the price take most of a row beside its narrow item area, and a tap there would choose an
    // item that the player never sees: there a tap anywhere on the row shows its card, as the item area does lying.
    if (UIManager::IsPortraitWidget(*GetNode())) row.ShowItemCard();
}

// An empty id stands for all the goods: the pending ones change state before the rows refresh
// their buttons. With an id, the search ends at the first row that holds it.
void CommodityList::PaymentReceived(const std::string& productId) {
    using Shared::Market::ProductState;
    if (!_commodityView) return;
    if (productId.empty()) {
        if (_commodities) {
            for (const auto& product : _commodities->Goods) {
                if (product->State == ProductState::PaymentPending) product->State = ProductState::PaymentReceived;
            }
        }
        for (auto* row : _commodityView->List()) row->RefreshReceiveButton();
        return;
    }
    for (auto* row : _commodityView->List()) {
        if (!row->Data || row->Data->Id != productId) continue;
        if (row->Data->State == ProductState::PaymentPending) row->Data->State = ProductState::PaymentReceived;
        row->RefreshReceiveButton();
        return;
    }
}

// The argument supplies just the id; the row is set again from the product it already holds.
void CommodityList::UpdateCommodity(const Item& commodity) {
    if (!_commodityView || !commodity) return;
    for (auto* row : _commodityView->List()) {
        if (row->Data && row->Data->Id == commodity->Id) row->Set(row->Data, _productType);
    }
}

std::vector<CommodityNode*> CommodityList::VisibleRows() const {
    return _commodityView ? _commodityView->List() : std::vector<CommodityNode*>{};
}

void CommodityList::ResetPosition() {
    _commodityList->ResetPosition();
}

// May run before Init: Select copes with a missing view, while the scroll position is left alone
// until then.
void CommodityList::OnDisable() {
    Select(nullptr);
    if (_isInit) _commodityList->ResetPosition();
}

} // namespace Tarvish
