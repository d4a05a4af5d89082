// The header of a column of the market's goods list, which sorts the list by its field.
#pragma once

#include "core/shared/Market.h"
#include "ui/framework/controls/inputs/SortableColumnWidget.h"

namespace Tarvish {

class CommoditySelectableColumn : public SortableColumnWidget<Shared::Market::ProductSortField> {
    COMPONENT(CommoditySelectableColumn, SortableColumnBase)

public:
    /// Takes the template's field; it runs before the column wakes, since the list sets up first.
    void Init() { Value = _sortType; }

protected:
    void OnAwake() override { Init(); }
    StateColors GetStateColor() const override;

private:
    Shared::Market::ProductSortField _sortType = Shared::Market::ProductSortField::Price;
};

} // namespace Tarvish
