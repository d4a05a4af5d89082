/*
 * Turns the season's rankings into one tab per league and fills the list, the pinned row and the
 * reward bar for the chosen one. OnAwake reads the leagues once and wires the controls; OnEnable
 * then subscribes, refreshes the reward flags and picks the first tab. SelectTab asks
 * WarpRushSystem for a ranking, and its reply drives FillContents, FillBottom and the scroll
 * position. _tabInfos, _isRewardLeft and the tabs of _tabList share one index, so whatever
 * rebuilds the leagues must rebuild the other two as well.
 */
#include "ui/screens/warprush/WarpRushRanking.h"

#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "engine/scene/Node.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/warprush/WarpRushRankingItem.h"
#include "ui/screens/warprush/WarpRushRankingRewardPopup.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(WarpRushRanking, _tabList, _scrollView, _bottomBar, _bottomDescription, _bottomRewardButton,
                 _rewardPopupButton, _layout, _myRankWidget, _rankingItemBaseObject, _noRank,
                 _bottomDeliveryButtonBackground);

using L10N::T::_;
using L10N::T::Format;

namespace {

// NaN can't be mistaken for a real time, but it doesn't equal itself either, so Parse has to test
// it with isnan.
constexpr double Unreadable = std::numeric_limits<double>::quiet_NaN();

std::optional<double> Parse(const std::string& text) {
    const double time = Times::ParseDateTimeToUnixTime(text, Unreadable);
    return std::isnan(time) ? std::nullopt : std::optional(time);
}

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

} // namespace

// ---- The leagues ----

std::string WarpRushRanking::TabInfo::GetTabName() const {
    std::string period;
    // A finished league shows a fixed word in place of its dates, so its name appears even when
    // the dates can't be read; a running league with an unreadable date gets an empty name.
    if (IsExpired) {
        period = L10N::T::GetParticularString("The duration of the respective league has expired", "종료");
    } else {
        const auto starts = Parse(Revision.StartsAt);
        const auto finishes = Parse(Revision.FinishAt);
        if (!starts || !finishes) return {};
        // A league from 3 May to 17 May reads 5.3~5.17, in the player's local time.
        period = Format("{0:M.d}~{1:M.d}", Times::UnixTimeToDateTimeLocal(*starts),
                        Times::UnixTimeToDateTimeLocal(*finishes));
    }
    return Format("{0} [size=20]({1})[/size]", std::string(Revision.Name), period);
}

std::string WarpRushRanking::TabInfo::GetLeftDays() const {
    const auto limit = Parse(Revision.RewardAcquireLimitAt);
    if (!limit) return {};
    return TimedeltaFormatter::Format(*limit - Now(), 1, "day");
}

// Both revisions of a category come from the same moment, and an id without a revision is skipped,
// so a category adds zero, one or two leagues. Without constants the result is empty.
std::vector<WarpRushRanking::TabInfo> WarpRushRanking::LeaguesAt(double now) {
    std::vector<TabInfo> leagues;
    const auto* constants = Yaml::Constants::Instance();
    if (!constants) return leagues;
    for (const auto category : constants->Season2.Rankings) {
        const auto* ranking = Yaml::Rankings::Get(category);
        if (!ranking) continue;
        const auto ids = ranking->GetCurrentAndPrevRevisionId(now);
        if (const auto* current = Collections::TryGet(ranking->Revisions, ids.Current))
            leagues.push_back({category, ids.Current, false, *current});
        if (const auto* previous = Collections::TryGet(ranking->Revisions, ids.Previous))
            leagues.push_back({category, ids.Previous, true, *previous});
    }
    return leagues;
}

void WarpRushRanking::OnAwake() {
    _tabInfos = LeaguesAt(Now());
    // The template stays hidden and serves only as the source of rows; MyRankingItem has to switch
    // its copy on for that reason.
    _rankingItemBaseObject->GetNode()->SetActive(false);
    // The row callback reads _view, which is assigned only when Initialize returns, so rows must
    // not be bound before that.
    _view = _scrollView->Initialize<Logic::WarpRush::Record, WarpRushRankingItem>(
        [this](WarpRushRankingItem& row, const Logic::WarpRush::Record& record) {
            // The place comes from the row's position, not from the record: index 0 is shown as
            // rank 1.
            const int rank = _view->CurrentIndex() + 1;
            if (record.EntityId == GameManager::PlayerId)
                row.SetMyRecord(rank, record.GetScoreText(true), true);
            else
                row.Set(rank, record);
        });
    _tabList->Clicked.Add(this, &WarpRushRanking::SelectTab);
    BuildTabs();
    _rewardPopupButton->SetText(_("랭킹 보상"));
    _rewardPopupButton->Clicked.Add(this, &WarpRushRanking::ShowRewards);
    _bottomRewardButton->Clicked.Add(this, &WarpRushRanking::Claim);
}

void WarpRushRanking::BuildTabs() {
    _tabList->BeginLoad();
    for (const auto& tab : _tabInfos) _tabList->AddText(tab.GetTabName());
    _tabList->EndLoadByFit();
}

void WarpRushRanking::OnEnable() {
    Component::OnEnable();
    WarpRushSystem::Instance()->RewardedRankingUpdated.Add(this,
                                                           &WarpRushRanking::WarpRushSystem_RewardedRankingUpdated);
    // Updates sent while the tab was disabled were not heard, so the flags are read afresh here.
    // This runs before SelectTab so that FillBottom finds a flag for each league.
    WarpRushSystem_RewardedRankingUpdated();
    const int tab = _currentTabIndex;
    // The index is -1 only until the first selection; enabling the tab again keeps the chosen
    // league and its rows without a new request.
    if (tab < 0 && !_tabInfos.empty()) SelectTab(0);
    // Without leagues no reply will ever set this notice, so it is shown here; otherwise it keeps
    // the state FillContents gave it.
    _noRank->SetActive(_tabInfos.empty() || _noRank->IsActiveSelf());
    OnChangeScreenSize();
}

void WarpRushRanking::OnDisable() {
    // Asking HasInstance first avoids reaching for the system when it is already gone, for example
    // during shutdown.
    if (WarpRushSystem::HasInstance()) WarpRushSystem::Instance()->RewardedRankingUpdated.RemoveAll(this);
    Component::OnDisable();
}

void WarpRushRanking::SelectTab(int index) {
    if (index == _currentTabIndex || index < 0 || index >= static_cast<int>(_tabInfos.size())) return;
    // The index is stored before the request because the reply is compared with it.
    _currentTabIndex = index;
    _tabList->Select(index);
    const TabInfo& tab = _tabInfos[index];
    WarpRushSystem::Instance()->GetRanking(
        tab.Category, tab.RevisionId,
        {this, [this](RankingPtr info) {
             // A reply for a league that is no longer selected is dropped.
             if (info && (_currentTabIndex < 0 || info->RevisionId != _tabInfos[_currentTabIndex].RevisionId)) return;
             // The order matters: FillContents and FillBottom switch the pinned row and the bottom
             // bar on or off, the layout then takes up or gives back their space, and only after
             // that is the view's length right for the scroll offset below.
             FillContents(info);
             FillBottom(info);
             _layout->UpdateLayout();
             UIUtility::UpdateAnchors(GetNode());
             _scrollView->UpdateLayout(true);
             const bool pinned = _myRankWidget->IsActiveSelf();
             if (!pinned && info && info->MyRecord) {
                 const float rowHeight =
                     static_cast<float>(_rankingItemBaseObject->GetNode()->Get<UIWidget>()->Height());
                 // Puts the middle of the player's row in the middle of the view. With rows 80
                 // high, a view of 600 and rank 10, the row's middle is at 80 * 9.5 = 760, so the
                 // list moves to 760 - 300 = 460.
                 const float offset =
                     rowHeight * (static_cast<float>(info->MyRecord->Rank) - 0.5f) - 0.5f * _scrollView->ViewLength();
                 _scrollView->MoveTo(offset, true, true);
             } else {
                 _scrollView->MoveTo(0, true, true);
             }
         }});
}

void WarpRushRanking::FillContents(const RankingPtr& info) {
    // No ranking is a ranking that did not come, not a league without players: the player may choose it again.
    if (auto* label = _noRank->Get<UILabel>()) {
        // The template's words are saved before the first SetText overwrites them, so a later
        // empty league can show them again after a failed load.
        if (!_noRankText) _noRankText = label->GetText();
        label->SetText(info ? *_noRankText : _("순위를 불러오지 못했습니다. 잠시 후 다시 시도해 주세요."));
    }
    _noRank->SetActive(!info || info->HighScores.empty());
    _view->SetList(info ? info->HighScores : std::vector<Logic::WarpRush::Record>{});
    // The player is pinned only when the list doesn't reach that far: with 100 rows, rank 250 is
    // pinned, while rank 100 is the last row and is scrolled to instead.
    const bool pinned = info && info->MyRecord && info->MyRecord->Rank > static_cast<int>(info->HighScores.size());
    _myRankWidget->SetActive(pinned);
    if (pinned) MyRankingItem().SetMyRecord(info->MyRecord->Rank, info->MyRecord->GetScoreText(), false);
}

// The pinned row is copied from the template on first use and kept, so later leagues refill the
// same copy. Zero offsets on all four anchors make it fill _myRankWidget.
WarpRushRankingItem& WarpRushRanking::MyRankingItem() {
    if (!_myRankingItem) {
        Node* copy = TesselTools::AddChild(_myRankWidget.Get(), _rankingItemBaseObject->GetNode());
        copy->SetActive(true);
        if (auto* widget = copy->Get<UIWidget>()) widget->SetAnchor(_myRankWidget.Get(), 0, 0, 0, 0);
        _myRankingItem = copy->Get<WarpRushRankingItem>();
    }
    return *_myRankingItem;
}

void WarpRushRanking::FillBottom(const RankingPtr& info) {
    const bool expired = _currentTabIndex >= 0 && _tabInfos[_currentTabIndex].IsExpired;
    // The bar needs a finished league in which the player has a record; a running league has
    // nothing to claim yet.
    const bool shown = expired && info && info->MyRecord;
    _bottomBar->SetActive(shown);
    if (!shown) return;
    const std::size_t index = static_cast<std::size_t>(_currentTabIndex);
    // An index past the end of the flags counts as nothing left to claim.
    UpdateButton(index < _isRewardLeft.size() && _isRewardLeft[index]);
    _bottomDescription->SetText(
        Format("[FFFFFF80]{0}[-]  <bar/>  <em>{1}</em>      [FFFFFF80]{2}[-]  <bar/>  [c]{3}[/c]", _("최종 순위"),
               info->MyRecord->Rank, _("남은 수령 기간"), _tabInfos[index].GetLeftDays()));
}

// Text and emphasis follow the reward alone, while the button is also disabled during a claim.
// With a reward left and a claim under way it still offers the reward but can't be pressed.
void WarpRushRanking::UpdateButton(bool isRewardLeft) {
    _bottomRewardButton->SetText(isRewardLeft ? _("랭킹 보상 받기") : _("보상 수령 완료"));
    _bottomRewardButton->SetDisabled(!isRewardLeft || _isClaiming);
    _bottomRewardButton->SetEffect(isRewardLeft ? PresetButton::Effect::Emphasis : PresetButton::Effect::None);
}

void WarpRushRanking::Claim() {
    if (_isClaiming || _currentTabIndex < 0) return;
    const TabInfo& tab = _tabInfos[_currentTabIndex];
    // Set before the request, this flag blocks a second claim and keeps UpdateButton from enabling
    // the button if the player changes tabs meanwhile.
    _isClaiming = true;
    _bottomRewardButton->SetDisabled(true);
    auto* ring = UIManager::Popup()->LoadingRing();
    // _bottomBar is the key under which the ring is attached, and the reply must detach it with
    // the same one.
    ring->AttachToWidget(_bottomRewardButton->GetNode(), _bottomBar.Get());
    WarpRushSystem::Instance()->RequestRankReward(
        tab.Category, tab.RevisionId,
        {this, [this](bool taken) {
             // Cleared before UpdateButton below, which reads it and would otherwise keep the
             // button disabled.
             _isClaiming = false;
             UIManager::Popup()->LoadingRing()->DetachFromWidget(_bottomBar.Get());
             if (!taken) UIManager::SystemMsg(_("보상을 받지 못했습니다. 잠시 후 다시 시도해 주세요."));
             // The server's new list of rewarded leagues turns the button off; until then it stays as it was.
             const std::size_t index = static_cast<std::size_t>(_currentTabIndex);
             // The player may have changed tabs since the claim, so the button is redrawn for the
             // league selected now, not for the one claimed.
             UpdateButton(index < _isRewardLeft.size() && _isRewardLeft[index]);
         }});
}

// Rebuilds the flags from nothing, one per league in tab order. A running league is never flagged,
// even when its category still has a reward left from the previous one.
void WarpRushRanking::WarpRushSystem_RewardedRankingUpdated() {
    _isRewardLeft.clear();
    for (int index = 0; index < static_cast<int>(_tabInfos.size()); ++index) {
        const TabInfo& tab = _tabInfos[index];
        const bool left = tab.IsExpired && WarpRushSystem::Instance()->AnyRewardLeft(tab.Category);
        _tabList->SetNotification(index, left, NotificationType::Important);
        _isRewardLeft.push_back(left);
        if (index == _currentTabIndex) UpdateButton(left);
    }
}

void WarpRushRanking::ShowRewards() {
    // The popup gets its own copies of the running leagues, so rebuilding _tabInfos later doesn't
    // affect it.
    std::vector<TabInfo> current;
    for (const auto& tab : _tabInfos)
        if (!tab.IsExpired) current.push_back(tab);
    auto* popup = UIManager::Popup()->Tooltip<WarpRushRankingRewardPopup>();
    popup->Set(std::move(current));
    popup->Show();
}

void WarpRushRanking::OnChangeScreenSize() {
    const bool portrait = UIManager::IsPortraitScreen();
    _bottomDescription->SetAlignment(portrait ? UILabel::Alignment::Center : UILabel::Alignment::Left);
    _bottomDeliveryButtonBackground->SetActive(portrait);
    // The switched background changes what the layout has to place, so the layout is updated after
    // it and the anchors after the layout.
    _layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

void WarpRushRanking::ShowAllRevisions() {
    _tabInfos.clear();
    const double now = Now();
    if (const auto* constants = Yaml::Constants::Instance()) {
        for (const auto category : constants->Season2.Rankings) {
            const auto* ranking = Yaml::Rankings::Get(category);
            if (!ranking) continue;
            for (const auto& [id, revision] : ranking->Revisions) {
                const auto finishes = Parse(revision.FinishAt);
                // Expiry is judged by each revision's own finish time, since more than two per
                // category may be listed here; a revision whose finish can't be read is left out.
                if (finishes) _tabInfos.push_back({category, id, now > *finishes, revision});
            }
        }
    }
    BuildTabs();
    // Must follow BuildTabs: it sets notifications by tab index and resizes the flags to the new
    // leagues.
    WarpRushSystem_RewardedRankingUpdated();
}

} // namespace Tarvish
