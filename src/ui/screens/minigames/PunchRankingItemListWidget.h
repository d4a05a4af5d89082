// The list of a punching machine's board: its rows in the server's order, ranked by damage on the boards of best
// punches, and the player's own score pinned below them.
#pragma once

#include "engine/scene/Component.h"
#include "logic/minigames/PunchingLeaderboardSystem.h"
#include "ui/framework/screens/IUIInitializable.h"

namespace Tarvish {

class PunchRankingItemWidget;
class QScrollView;
class UIWidget;

class PunchRankingItemListWidget : public Component, public IUIInitializable {
    COMPONENT(PunchRankingItemListWidget, Component)

public:
    using Category = PunchingLeaderboardSystem::Category;

    void Init() override;
    void ClearLeaderboards();
    void ShowLoadingRing(bool show);
    void RefreshLeaderboards(Category category);
    /// Dense ranks by damage, highest first: equal damages share one.
    static std::vector<int> DenseRanks(const std::vector<int>& damages);

private:
    void RefreshRankingItems(Category category);
    bool RefreshMyScore(Category category);
    void RefreshPanes(bool showMyScore);
    int GetMyRankingIndex(const Messages::LeaderboardContent& mine) const;

    Link<QScrollView> _qScrollView;
    Link<UIWidget> _leaderboard;
    Link<UIWidget> _myScore;
    Link<PunchRankingItemWidget> _myRankingItemWidget;
    Link<Node> _noData;
    bool _showLoadingRing = false;
};

} // namespace Tarvish
