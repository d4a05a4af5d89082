/*
 * Shows the boards of a punching machine and ties their arrival to the state of the screen. A
 * touch on the machine requests its boards and opens the screen with an empty list and a loading
 * ring. The system's events later either fill the list, open the screen after a short delay, or
 * close it on failure. The chosen category is kept in _currentCategory, so new boards and a
 * reopened screen show the same one.
 */
#include "ui/screens/minigames/PunchingLeaderboardGroup.h"

#include "actors/structures/Artifact.h"
#include "core/scene/QUtility.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/minigames/LeaderboardCategoryListWidget.h"
#include "ui/screens/minigames/PunchRankingItemListWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PunchingLeaderboardGroup, _categoryList, _punchRankingItemListWidget, _delaySecForOpen);

namespace {

using Interaction = Shared::System::Interaction;

const bool hooked = ScreenHooks::Add("PunchingLeaderboardGroup", [](const Owner& owner) {
    // The handler looks the screen up each time the event is raised and does nothing if none is
    // found, so it holds no pointer to it.
    PunchingLeaderboardSystem::Instance()->LeaderboardsUpdated.Add(&owner, [] {
        if (auto* screen = UIManager::FindScript<PunchingLeaderboardGroup>()) screen->OnLeaderboardsUpdated();
    });
    PunchingLeaderboardSystem::Instance()->LeaderboardsFailed.Add(&owner, [] {
        if (auto* screen = UIManager::FindScript<PunchingLeaderboardGroup>()) screen->OnLeaderboardsFailed();
    });
    InteractionSystem::Instance()->AddInteractionHandler(
        Interaction::ViewPunchRanking, ScreenHooks::ToScreen(owner, &PunchingLeaderboardGroup::ViewRanking));
});

} // namespace

void PunchingLeaderboardGroup::OnStart() {
    UIBase::OnStart();
    _categoryList->Init();
    _categoryList->SelectionChanged.Add(this, &PunchingLeaderboardGroup::SelectCategory);
    // Opening selects the last category again, which marks it in the list and fills the entries
    // from it.
    OnOpenSucceed.Add(this, [this] { SelectCategory(_currentCategory); });
    SetChildrenActive(false);
}

void PunchingLeaderboardGroup::ViewRanking(InteractionObject* target) {
    const auto* machine = target ? target->GetTargetComponent<Artifact>() : nullptr;
    if (!machine) return;
    PunchingLeaderboardSystem::Instance()->UpdateLeaderboards(*machine);
    Open();
    // Clearing follows Open because the handler of a successful open fills the list. In the other
    // order, an open that completes at once would put entries back beneath the loading ring.
    ClearLeaderboards();
}

void PunchingLeaderboardGroup::SelectCategory(Category category) {
    _currentCategory = category;
    _categoryList->Select(category);
    _punchRankingItemListWidget->RefreshLeaderboards(category);
}

void PunchingLeaderboardGroup::ClearLeaderboards() {
    _punchRankingItemListWidget->ClearLeaderboards();
    _punchRankingItemListWidget->ShowLoadingRing(true);
}

void PunchingLeaderboardGroup::RefreshLeaderboards() {
    _punchRankingItemListWidget->ShowLoadingRing(false);
    _punchRankingItemListWidget->RefreshLeaderboards(_currentCategory);
}

void PunchingLeaderboardGroup::OnLeaderboardsFailed() {
    // The empty boards would wait for good: the screen closes, the player has been told why, and the machine's touch
    // asks again.
    _punchRankingItemListWidget->ShowLoadingRing(false);
    // The failure can arrive after the player has closed the screen; then just the ring is taken
    // away.
    if (IsOpened()) ForceClose();
}

void PunchingLeaderboardGroup::OnLeaderboardsUpdated() {
    if (IsOpened()) return RefreshLeaderboards();
    // Boards that come while the screen is closed bring it up by themselves.
    QUtility::DelayedCall(
        this,
        [this] {
            // Open comes first and selects the category; the refresh then also hides a loading
            // ring left from an earlier request.
            Open();
            RefreshLeaderboards();
        },
        _delaySecForOpen);
}

} // namespace Tarvish
