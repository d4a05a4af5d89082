/*
 * Fills a header and a pool of reward cells, then places the cells by hand in a grid and sizes the
 * container to fit. The layout is updated twice: first to settle the width that decides the
 * columns, then to take in the new height.
 */
#include "ui/screens/warprush/SupplyRewardNode.h"

#include "engine/scene/Node.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/WidgetLayout.h"

#include "ui/screens/warprush/SupplyRewardItemWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include <algorithm>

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

    auto* layout = GetNode()->Get<RectLayoutComponent>();
    // The container takes the rung's breadth first.
    if (layout) layout->UpdateLayout();
    // A grid from the container's top-left corner, which is where it is pinned, so that it grows downwards.
    const auto* cell = UIUtility::GetWidget(_itemList.BaseObject.Get());
    const Vector2 size = cell ? cell->GetSize() : Vector2{};
    const float padding = static_cast<float>(_padding);
    const float breadth = _itemContainer->GetSize().x - padding;
    // A container 400 wide with padding 8 and cells 90 wide gives 392 / 98 = 4 columns. At least
    // one column is kept, as the loop divides by this.
    const int columns = std::max(1, static_cast<int>(breadth / (size.x + padding)));
    int index = 0;
    for (SupplyRewardItemWidget* item : _itemList) {
        const int column = index % columns;
        const int row = index / columns;
        // In that grid, index 5 is column 1, row 1; with cells 90 high it stands at x 106, y -106.
        item->GetNode()->SetLocalPosition(
            {padding + column * (size.x + padding), -(padding + row * (size.y + padding)), 0});
        ++index;
    }
    // Rounds up: five cells in four columns make 2 rows, and a height of 2 * 90 + 3 * 8 = 204. An
    // empty list makes 0 rows and keeps one padding of height.
    const int rows = (index + columns - 1) / columns;
    _itemContainer->SetHeight(static_cast<int>(rows * size.y + (rows + 1) * padding));
    if (layout) layout->UpdateLayout();
}

} // namespace Tarvish
