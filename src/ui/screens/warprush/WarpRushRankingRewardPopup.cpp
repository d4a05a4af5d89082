/*
 * Lists the rewards of each league it is given, with headers worked out from neighbouring rungs.
 * Set must supply the leagues before the popup is shown; FillData then picks a tab if none is
 * valid and fills the list from that league's reward table. A click on a tab goes the same way,
 * followed by a new layout.
 */
#include "ui/screens/warprush/WarpRushRankingRewardPopup.h"

#include "core/collections/Collections.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/warprush/SupplyRewardNode.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRankingRewardPopup, _tabList, _itemList);

using L10N::T::_;
using L10N::T::Format;

// A rung states only its lowest place, so its range starts one below the rung above. A Ranking of
// 0 marks a rung measured by percentage, whose text is used as it stands.
std::string WarpRushRankingRewardPopup::RankingHeader(const Yaml::RankingReward& rung,
                                                      const Yaml::RankingReward* previous, bool emphasised) {
    const auto place = [](int rank) { return _("{0}위", rank); };
    const auto range = [emphasised](const std::string& from, const std::string& to) {
        return Format(emphasised ? "<em>{0}~{1}</em>" : "{0}~{1}", from, to);
    };
    const int rank = rung.Ranking;
    if (!previous) return Format("<em>[icon=crown] {0}</em>", rank == 0 ? rung.RankingPecentage : place(rank));
    const int above = previous->Ranking;
    // Percentage rungs have no next place to count from, so the upper bound is repeated: 10%
    // followed by 30% reads 10%~30%.
    if (above == 0) return range(previous->RankingPecentage, rung.RankingPecentage);
    // The change from places to percentages: after place 100, a 10% rung runs from place 101 to
    // 10%.
    if (rank == 0) return range(place(above + 1), rung.RankingPecentage);
    // A rung that covers a single place shows no range: after 1, a rung of 2 is just place 2.
    if (rank == above + 1) return emphasised ? Format("<em>{0}</em>", place(rank)) : place(rank);
    // Only the end carries the place suffix: after 3, a rung of 10 reads 4~10 with the suffix
    // once.
    return range(std::to_string(above + 1), place(rank));
}

void WarpRushRankingRewardPopup::OnAwake() {
    TooltipBase::OnAwake();
    _itemList->Nodes.Init({this, [](Node* node) { node->Get<SupplyRewardNode>()->Init(); }});
    _tabList->Clicked.Add(this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(_tabInfos.size())) return;
        SelectTab(index);
        FillData();
        UpdateLayout();
    });
}

void WarpRushRankingRewardPopup::Set(std::vector<WarpRushRanking::TabInfo> tabs) {
    _tabInfos = std::move(tabs);
    _tabList->BeginLoad();
    for (const auto& tab : _tabInfos) _tabList->AddText(std::string(tab.Revision.Name));
    // The tabs share the bar's width.
    _tabList->EndLoadByFitOnWidget();
}

void WarpRushRankingRewardPopup::SelectTab(int index) {
    // Only marks the tab; the caller has to run FillData for the list to follow.
    _currentTabIndex = index;
    _tabList->Select(index);
}

void WarpRushRankingRewardPopup::FillData() {
    // The first show opens on the first league with its list.
    if (_currentTabIndex < 0 || _currentTabIndex >= static_cast<int>(_tabInfos.size())) {
        if (_tabInfos.empty()) return;
        SelectTab(0);
    }
    const auto& tab = _tabInfos[_currentTabIndex];
    const auto* revisions = Yaml::RankingRewards::Get(tab.Category);
    const auto* rungs = revisions ? Collections::TryGet(*revisions, tab.RevisionId) : nullptr;
    if (!rungs) return;
    auto& nodes = _itemList->Nodes;
    nodes.BeginLoad();
    for (std::size_t index = 0; index < rungs->size(); ++index) {
        Node* node = nodes.GetNext();
        node->SetActive(true);
        // The first rung has none above it, and null tells RankingHeader to give it the crown.
        const auto* previous = index == 0 ? nullptr : &(*rungs)[index - 1];
        node->Get<SupplyRewardNode>()->SetNode(
            RankingHeader((*rungs)[index], previous, static_cast<int>(index) < TopRankCount),
            (*rungs)[index].GetRewards());
    }
    nodes.EndLoad();
    UIUtility::UpdateAnchors(GetNode());
    _itemList->ResetPosition();
}

} // namespace Tarvish
