// One rung of a list of warp-rush rewards: a header, and its rewards in a grid that is as tall as they need.
#pragma once

#include "data/season/WarpRushReward.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>
#include <vector>

namespace Tarvish {

class SupplyRewardItemWidget;
class UILabel;
class UIWidget;

class SupplyRewardNode : public Component {
    COMPONENT(SupplyRewardNode, Component)

public:
    void Init();
    void SetNode(const std::string& header, const std::vector<Yaml::WarpRushReward>& rewards);

private:
    Link<UILabel> _level;
    Link<UIWidget> _itemContainer;
    /// Inside the container's edge, and between the cells.
    int _padding = 8;
    ListObjectPool<SupplyRewardItemWidget> _itemList;
};

} // namespace Tarvish
