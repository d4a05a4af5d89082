// One reward in the warp rush's lists of what can be won: its icon, level and count; a tap tells what it is.
#pragma once

#include "data/season/WarpRushReward.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class ItemIconTex;
class UILabel;

class SupplyRewardItemWidget : public SelectableWidget {
    COMPONENT(SupplyRewardItemWidget, SelectableWidget)

public:
    void Set(const Yaml::WarpRushReward& reward);
    void ShowInfo();

private:
    void OnAwake() override;

    Link<UILabel> _level;
    Link<UILabel> _count;
    Link<ItemIconTex> _icon;
    Yaml::WarpRushReward _reward;
};

} // namespace Tarvish
