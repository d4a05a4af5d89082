// The rankings tab of the warp rush: a tab for each league, its top rows with the player's own pinned below them
// when the player is further down, and the claim of a finished league's reward.
#pragma once

#include "core/shared/Rank.h"
#include "data/season/Rankings.h"
#include "engine/scene/Component.h"
#include "logic/warprush/RankingInfo.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class HorizontalTabList;
class QInfiniteScrollView;
class RectLayoutComponent;
class SelectableButton;
class UISpriteLabel;
class WarpRushRankingItem;

class WarpRushRanking : public Component, public IScreenResizeReceiver {
    COMPONENT(WarpRushRanking, Component)

public:
    /// One league: a revision of a category's ranking.
    struct TabInfo {
        Shared::Rank::Category Category = Shared::Rank::Category::Invalid;
        std::string RevisionId;
        /// The previous league, whose reward may be claimed.
        bool IsExpired = false;
        Yaml::Revision Revision;

        std::string GetTabName() const;
        /// Empty when the limit cannot be read.
        std::string GetLeftDays() const;
    };

    /// The leagues of the season's categories at a time: each category's current one, then its previous one.
    static std::vector<TabInfo> LeaguesAt(double now);
    /// Every revision of every category, for checking how each one looks.
    void ShowAllRevisions();

    void SelectTab(int index);
    void OnChangeScreenSize() override;
    const std::vector<TabInfo>& Tabs() const { return _tabInfos; }
    int CurrentTab() const { return _currentTabIndex; }

private:
    using RankingPtr = std::shared_ptr<const Logic::WarpRush::RankingInfo>;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuildTabs();
    void WarpRushSystem_RewardedRankingUpdated();
    void UpdateButton(bool isRewardLeft);
    void FillContents(const RankingPtr& info);
    void FillBottom(const RankingPtr& info);
    void Claim();
    void ShowRewards();
    WarpRushRankingItem& MyRankingItem();

    Link<HorizontalTabList> _tabList;
    Link<QInfiniteScrollView> _scrollView;
    Link<Node> _bottomBar;
    Link<UISpriteLabel> _bottomDescription;
    Link<SelectableButton> _bottomRewardButton;
    Link<SelectableButton> _rewardPopupButton;
    Link<RectLayoutComponent> _layout;
    Link<Node> _myRankWidget;
    Link<WarpRushRankingItem> _rankingItemBaseObject;
    Link<Node> _noRank;
    /// What the empty league says when its ranking came: the template's words.
    std::optional<std::string> _noRankText;
    Link<Node> _bottomDeliveryButtonBackground;

    int _currentTabIndex = -1;
    Ref<VirtualScrollView::View<Logic::WarpRush::Record, WarpRushRankingItem>> _view;
    std::vector<TabInfo> _tabInfos;
    std::vector<bool> _isRewardLeft;
    Ref<WarpRushRankingItem> _myRankingItem;
    bool _isClaiming = false;
};

} // namespace Tarvish
