/*
 * Gives the goods list's sortable column headers their two state colours, a muted grey and the
 * preset yellow.
 */
#include "ui/screens/market/CommoditySelectableColumn.h"

#include "ui/toolkit/text/PresetColor.h"

namespace Tarvish {

DEFINE_COMPONENT(CommoditySelectableColumn, _sortType);

SortableColumnBase::StateColors CommoditySelectableColumn::GetStateColor() const {
    return {ToColor(Color32{183, 178, 167, 255}), PresetColor::UIYellow};
}

} // namespace Tarvish
