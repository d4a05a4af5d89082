/*
 * Switches the encyclopedia between its category tabs and the memo tab, and reacts to collected
 * memos. BuildTabs fixes the tab order that the rest relies on: tab i is _categories[i], and the
 * memo tab follows at CategoryCount(). Both Open overloads and OnStart build the tabs if that has
 * not been done, so it does not matter which runs first. A collected memo may first raise a notice
 * and then, if the screen exists, turn the memo lists to it.
 */
#include "ui/screens/encyclopedia/EncyclopediaGroup.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "data/progress/Encyclopedia.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/encyclopedia/EncyclopediaFarmingPage.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoPage.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoWidget.h"
#include "ui/screens/encyclopedia/EncyclopediaSubMemoViewer.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaGroup, _titleWidget, _tabList, _farmingPage, _memoPage);

namespace {

using L10N::T::_;
constexpr float NoticeSeconds = 1.8f;

/// The categories are the online service's, and not for the tutorial or the safe house.
bool OffersCategories() {
    if (GameManager::ClusterMode != ClusterMode::Online) return false;
    const auto& region = GameManager::Region;
    // With no region known, the categories are offered.
    return !region || (!region->IsTutorial() && !region->IsSafeHouse());
}

// A memo collected is told of whether the screen has been made or not; the screen is made when the notice is tapped.
const bool hooked = ScreenHooks::Add("EncyclopediaGroup", [](const Owner& owner) {
    MemoSystem::Instance()->MemoCollected.Add(&owner, [&owner](EncyclopediaGroup::MemoType type, int index) {
        EncyclopediaGroup::TellOfMemo(owner, type, index);
        if (auto* screen = UIManager::FindScript<EncyclopediaGroup>()) screen->FollowCollected(type, index);
    });
});

} // namespace

void EncyclopediaGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("도감"));
    if (!_tabsBuilt) BuildTabs();
}

void EncyclopediaGroup::BuildTabs() {
    _categories.clear();
    if (OffersCategories()) {
        for (const auto& [type, category] : Yaml::EncyclopediaCategories::All())
            if (type != EncyclopediaType::Invalid) _categories.emplace_back(type, &category);
        // Tabs follow Order; categories with the same Order keep the sequence in which the table
        // gave them.
        std::ranges::stable_sort(_categories, {}, [](const auto& entry) { return entry.second->Order; });
    }
    _tabList->BeginLoad();
    for (const auto& [type, category] : _categories) _tabList->Add(category->Icon, std::string(category->Name));
    _tabList->Add("icon_encyclopedia_submemo", _("메모"));
    _tabList->EndLoad();
    // BuildTabs is public and may run again; without this each run could add another handler, and
    // one tap would then call OnTab several times.
    _tabList->Clicked.RemoveAll(this);
    _tabList->Clicked.Add(this, &EncyclopediaGroup::OnTab);
    _tabsBuilt = true;
}

bool EncyclopediaGroup::Open() {
    if (!UIBase::Open()) return false;
    if (!_tabsBuilt) BuildTabs();
    // Without categories the memo tab is the only one, at index 0.
    if (_categories.empty())
        ShowMemoPage(MemoType::Fiction, -1);
    else
        ShowCategory(0);
    return true;
}

bool EncyclopediaGroup::Open(MemoType type, int memoId) {
    if (!UIBase::Open()) return false;
    if (!_tabsBuilt) BuildTabs();
    ShowMemoPage(type, memoId);
    return true;
}

// The base class is asked only when the memo page is hidden or its Close returns true.
bool EncyclopediaGroup::TryClose() {
    // Back first leaves an open memo or series.
    if (_memoPage->GetNode()->IsActive() && !_memoPage->Close()) return false;
    return UIBase::TryClose();
}

void EncyclopediaGroup::OnTab(int index) {
    // With two categories, indices 0 and 1 are theirs and 2 is the memo tab.
    if (index < CategoryCount())
        ShowCategory(index);
    else
        ShowMemoPage(MemoType::Fiction, -1);
}

void EncyclopediaGroup::ShowCategory(int index) {
    // The index must be below CategoryCount(), as _categories is read with it directly.
    _tabList->Select(index);
    const bool farming = _categories[index].first == EncyclopediaType::Farming;
    _memoPage->GetNode()->SetActive(false);
    _farmingPage->GetNode()->SetActive(farming);
    if (farming) _farmingPage->Show();
}

void EncyclopediaGroup::ShowMemoPage(MemoType type, int memoId) {
    _tabList->Select(CategoryCount());
    _farmingPage->GetNode()->SetActive(false);
    _memoPage->GetNode()->SetActive(true);
    // Memo numbers start at 0, so only a negative id asks for the list.
    if (memoId >= 0)
        _memoPage->ShowMemo(type, memoId);
    else
        _memoPage->ShowMemoList(type);
}

void EncyclopediaGroup::FollowCollected(MemoType type, int index) {
    // A memo given while the player looks at the lists, as K slips his in when the encyclopedia opens, is shown where
    // it went rather than behind the list of another type; one being read is not taken away.
    if (!IsOpened() || !_memoPage->GetNode()->IsActive()) return;
    if (_memoPage->Reader()->IsOpen() || _memoPage->SeriesReader()->IsOpen()) return;
    _memoPage->ShowMemoList(type, index);
}

void EncyclopediaGroup::TellOfMemo(const Owner& owner, MemoType type, int index) {
    // Other types give no notice, though the collecting hook still calls FollowCollected for them.
    if (type != MemoType::Survival && type != MemoType::Collect && type != MemoType::Faction) return;
    std::string text = MemoSystem::GetMemoText(type, index);
    if (text.empty()) return;
    // Length is counted in characters rather than bytes, so Korean text is not cut inside one: 25
    // characters become the first 20 and three dots.
    if (Utf8::Length(text) > NoticeLength) text = Utf8::Substring(text, 0, NoticeLength) + "...";
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->ShowNotify(L10N::T::Format("{0}: {1}", MemoSystem::GetMemoTitle(type, index), text), "alarm_memo", true,
                           NoticeSeconds, {&owner, [type, index] {
                                               // The screen is looked up at the tap, not held from
                                               // the time of the notice.
                                               if (auto* screen = UIManager::FindScript<EncyclopediaGroup>())
                                                   screen->Open(type, index);
                                           }});
}

} // namespace Tarvish
