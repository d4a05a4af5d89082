// The boards of a punching machine: recent punches on the island, its best, and the best of all islands. It opens from
// the machine's ring, or by itself shortly after new boards arrive; it is made then, by a hook beside it.
#pragma once

#include "logic/minigames/PunchingLeaderboardSystem.h"
#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class InteractionObject;
class LeaderboardCategoryListWidget;
class PunchRankingItemListWidget;

class PunchingLeaderboardGroup : public UIBase {
    COMPONENT(PunchingLeaderboardGroup, UIBase)

public:
    using Category = PunchingLeaderboardSystem::Category;

    /// Shows the boards of the machine that the player asked at.
    void ViewRanking(InteractionObject* target);
    /// New boards: shown at once while open, otherwise they bring the screen up shortly.
    void OnLeaderboardsUpdated();
    void OnLeaderboardsFailed();

    void SelectCategory(Category category);

protected:
    void OnStart() override;

private:
    void RefreshLeaderboards();
    void ClearLeaderboards();

    Link<LeaderboardCategoryListWidget> _categoryList;
    Link<PunchRankingItemListWidget> _punchRankingItemListWidget;
    float _delaySecForOpen = 0.5f;
    Category _currentCategory = Category::Recently;
};

} // namespace Tarvish
