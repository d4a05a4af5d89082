// What each league of the warp rush pays, rung by rung from the top place down, with a tab for each league.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/screens/warprush/WarpRushRanking.h"

#include <vector>

namespace Tarvish {

class HorizontalTabList;
class QScrollView;

class WarpRushRankingRewardPopup : public TooltipBase {
    COMPONENT(WarpRushRankingRewardPopup, TooltipBase)

public:
    /// Rungs up to this one are emphasised.
    static constexpr int TopRankCount = 3;

    void Set(std::vector<WarpRushRanking::TabInfo> tabs);
    /// The header of a rung from its own place and the rung above it; `previous` is null for the first.
    static std::string RankingHeader(const Yaml::RankingReward& rung, const Yaml::RankingReward* previous,
                                     bool emphasised);

private:
    void OnAwake() override;
    void FillData() override;
    void SelectTab(int index);

    Link<HorizontalTabList> _tabList;
    Link<QScrollView> _itemList;
    int _currentTabIndex = -1;
    std::vector<WarpRushRanking::TabInfo> _tabInfos;
};

} // namespace Tarvish
