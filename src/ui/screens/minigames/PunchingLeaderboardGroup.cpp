#include "ui/screens/minigames/PunchingLeaderboardGroup.h"

#include "actors/structures/Artifact.h"
#include "core/scene/QUtility.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/screens/minigames/PunchRankingItemListWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PunchingLeaderboardGroup, _tabList, _punchRankingItemListWidget, _delaySecForOpen);

namespace {

using Interaction = Shared::System::Interaction;

const bool hasIcons = IconMap::Register({{PunchingLeaderboardSystem::Category::Recently, "punch_cate_recent"},
                                         {PunchingLeaderboardSystem::Category::Region, "punch_cate_location"},
                                         {PunchingLeaderboardSystem::Category::Global, "punch_cate_all"}});

} // namespace

void PunchingLeaderboardGroup::OnStart() {
    UIBase::OnStart();
    PunchingLeaderboardSystem::Instance()->LeaderboardsUpdated.Add(this,
                                                                   &PunchingLeaderboardGroup::OnLeaderboardsUpdated);
    InteractionSystem::Instance()->AddInteractionHandler(Interaction::ViewPunchRanking,
                                                         {this, &PunchingLeaderboardGroup::OnViewRanking});
    _tabList->Clicked.Add(this, [this](int index) { SelectCategory(static_cast<Category>(index)); });
    _tabList->BeginLoad();
    for (const Category category : {Category::Recently, Category::Region, Category::Global})
        _tabList->Add(IconMap::Get(category), L10N::T::GetName(category));
    _tabList->EndLoad();
    OnOpenSucceed.Add(this, [this] { SelectCategory(_currentCategory); });
    SetChildrenActive(false);
}

void PunchingLeaderboardGroup::OnViewRanking(InteractionObject* target) {
    const auto* machine = target ? target->GetTargetComponent<Artifact>() : nullptr;
    if (!machine) return;
    PunchingLeaderboardSystem::Instance()->UpdateLeaderboards(*machine);
    Open();
    ClearLeaderboards();
}

void PunchingLeaderboardGroup::SelectCategory(Category category) {
    _currentCategory = category;
    _tabList->Select(static_cast<int>(category));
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

void PunchingLeaderboardGroup::OnLeaderboardsUpdated() {
    if (IsOpened()) return RefreshLeaderboards();
    // Boards that come while the screen is closed bring it up by themselves.
    QUtility::DelayedCall(
        this,
        [this] {
            Open();
            RefreshLeaderboards();
        },
        _delaySecForOpen);
}

} // namespace Tarvish
