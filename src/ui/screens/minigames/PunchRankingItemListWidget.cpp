/*
 * Fills a scrolling leaderboard and the pane with the player's own score below it. A refresh loads
 * the rows first, then looks up the player's rank among them, and last fits the list to whether
 * the own score shows. Entries whose player info is not valid are left out before ranking, so they
 * leave no gaps in the ranks. The recent board passes no rank to its rows or to the own score.
 */
#include "ui/screens/minigames/PunchRankingItemListWidget.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/minigames/PunchRankingItemWidget.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PunchRankingItemListWidget, _qScrollView, _leaderboard, _myScore, _myRankingItemWidget, _noData);

namespace {

const PlayerInfo* ValidInfo(const std::string& id) {
    const auto& info = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(id);
    return info && info->Valid ? info.get() : nullptr;
}

} // namespace

// The damages must come highest first, as a new rank starts only when one falls below the lowest
// so far: 90, 90, 70 gives 1, 1, 2.
std::vector<int> PunchRankingItemListWidget::DenseRanks(const std::vector<int>& damages) {
    std::vector<int> ranks;
    int rank = 0;
    std::optional<int> lowest;
    for (const int damage : damages) {
        if (!lowest || damage < *lowest) {
            ++rank;
            lowest = damage;
        }
        ranks.push_back(rank);
    }
    return ranks;
}

void PunchRankingItemListWidget::Init() {
    _qScrollView->Nodes.Init();
    ClearLeaderboards();
}

void PunchRankingItemListWidget::ClearLeaderboards() {
    _qScrollView->Nodes.Clear();
    _qScrollView->ResetPosition();
    _myScore->GetNode()->SetActive(false);
    _noData->SetActive(false);
}

void PunchRankingItemListWidget::ShowLoadingRing(bool show) {
    // Kept even when there is no ring to show, because RefreshLeaderboards reads it to hold back
    // the no-data sign during loading.
    _showLoadingRing = show;
    LoadingRingWidget* ring = LoadingRingWidget::Shared();
    if (!ring) return;
    if (show)
        ring->AttachToWidget(_leaderboard->GetNode());
    else
        ring->DetachFromWidget(_leaderboard->GetNode());
}

void PunchRankingItemListWidget::RefreshLeaderboards(Category category) {
    RefreshRankingItems(category);
    // The rows must be loaded by now, since the own rank is read from them.
    RefreshPanes(RefreshMyScore(category));
    _noData->SetActive(!_showLoadingRing && _qScrollView->Nodes.Count() == 0);
}

void PunchRankingItemListWidget::RefreshRankingItems(Category category) {
    std::vector<const Messages::LeaderboardContent*> shown;
    for (const auto& entry : PunchingLeaderboardSystem::Instance()->GetLeaderboard(category))
        if (ValidInfo(entry.UserId)) shown.push_back(&entry);
    std::vector<int> damages;
    // A missing damage counts as 0, here as in the row widget, so that ranks and shown scores
    // agree. The ranks share their index with the shown entries.
    for (const auto* entry : shown) damages.push_back(entry->Damage.value_or(0));
    const auto ranks = DenseRanks(damages);
    auto& rows = _qScrollView->Nodes;
    rows.BeginLoad();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const std::optional<int> rank = category == Category::Recently ? std::nullopt : std::optional(ranks[index]);
        Node* row = rows.GetNext();
        row->SetActive(true);
        row->Get<PunchRankingItemWidget>()->Refresh(*shown[index], *ValidInfo(shown[index]->UserId), rank);
    }
    rows.EndLoad();
    _qScrollView->ResetPosition();
}

bool PunchRankingItemListWidget::RefreshMyScore(Category category) {
    const auto& mine = PunchingLeaderboardSystem::Instance()->MyScore;
    if (!mine) return false;
    // An empty user id is taken to mean the local player.
    if (const PlayerInfo* info = ValidInfo(mine->UserId.empty() ? GameManager::PlayerId : mine->UserId)) {
        const std::optional<int> rank =
            category == Category::Recently ? std::nullopt : std::optional(GetMyRankingIndex(*mine));
        _myRankingItemWidget->Refresh(*mine, *info, rank);
    }
    return true;
}

// Looks for the row with both the same player and the same score, so another score of that player
// does not lend its rank. Without a match it returns 0, which the item widget shows as a dash.
int PunchRankingItemListWidget::GetMyRankingIndex(const Messages::LeaderboardContent& mine) const {
    for (const Node* row : _qScrollView->Nodes) {
        const auto* item = row->Get<PunchRankingItemWidget>();
        if (item->UserId == mine.UserId && item->Score == mine.Damage.value_or(0)) return item->RankingIndex;
    }
    return 0;
}

void PunchRankingItemListWidget::RefreshPanes(bool showMyScore) {
    // Lifts the list's lower edge above the own score with a gap of 8: a pane 60 high gives 68.
    // Without a score the list reaches down to 0.
    _leaderboard->BottomAnchor.Absolute = showMyScore ? _myScore->Height() + 8 : 0;
    _leaderboard->ResetAnchors();
    UIUtility::UpdateAnchors(GetNode());
    _myScore->GetNode()->SetActive(showMyScore);
}

} // namespace Tarvish
