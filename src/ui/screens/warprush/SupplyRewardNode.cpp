#include "ui/screens/warprush/SupplyRewardNode.h"

#include "engine/scene/Node.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/warprush/SupplyRewardItemWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SupplyRewardNode, _level, _itemContainer, _padding, Keyed("items", _itemList));

void SupplyRewardNode::Init() {
    _itemList.Init({}, _itemContainer->GetNode());
}

void SupplyRewardNode::SetNode(const std::string& header, const std::vector<Yaml::WarpRushReward>& rewards) {
    Init();
    _level->SetText(header);
    _itemList.BeginLoad();
    for (const auto& reward : rewards) _itemList.GetNext()->Set(reward);
    _itemList.EndLoad();

    const auto* cell = UIUtility::GetWidget(_itemList.BaseObject.Get());
    const auto padding = static_cast<float>(_padding);
    const Vector2 size = _itemContainer->GetSize();
    UIUtility::GridLayout grid;
    // The container is pinned at its top-left corner, so that it grows downwards.
    grid.BasePos = {padding, -padding};
    grid.Breadth = size.x - 2 * padding;
    grid.BaseNodeSize = cell ? cell->GetSize() : Vector2{};
    grid.RowMargin = grid.ColMargin = padding;
    grid.Pivot = Vector2{0, 1};
    const auto result = UIUtility::WidgetsGridReposition(_itemList, grid);
    _itemContainer->SetHeight(static_cast<int>(result.Size.y + 2 * padding));
    if (auto* layout = GetNode()->Get<RectLayoutComponent>()) layout->UpdateLayout();
}

} // namespace Tarvish
