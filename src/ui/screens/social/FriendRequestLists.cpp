/*
 * Fills the three lists of the add-friend page and passes their rows' clicks on to the SocialGroup
 * above them. The received and sent lists are pushed a whole social message through Set, which
 * redraws rows, counts and buttons from it. The search list asks the PlayerInfoManager itself and
 * fills its rows when the answer comes, numbering the searches so that a late answer cannot
 * overwrite a newer state. Public entry points call Init first, because the row view and the
 * parent are null until then.
 */
#include "ui/screens/social/FriendRequestLists.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/social/FriendRowWidgets.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(FriendBeRequestedList, _titleLabel, _requestedAlarmToggleButton, _scrollList, _acceptAllButton,
                 _rejectAllButton, _waitAcceptListButton, _waitAcceptCountLabel, _noData);
DEFINE_COMPONENT(FriendWaitAcceptList, _titleLabel, _scrollList, _noData);
DEFINE_COMPONENT(FriendSearchResultList, _scrollView, _titleLabel, _noData);

using L10N::T::_;

namespace {

// Null while the popup group does not exist, so callers check it before they attach or detach.
LoadingRingWidget* Ring() {
    return UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr;
}

} // namespace

void FriendBeRequestedList::Init() {
    // The exchange sets the flag and returns its former value, so the second and later calls leave
    // here. Without it each Set would subscribe the click handlers again and one click would act
    // several times.
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<SocialGroup>();
    _listView = _scrollList->Initialize<std::string, BeRequestedPlayerInfoWidget>(
        [](BeRequestedPlayerInfoWidget& row, const std::string& id) { row.Set(id); },
        [this](BeRequestedPlayerInfoWidget& row) {
            row.Accepted.Add(this, [this](const std::string& id) { _parent->AcceptFriend(id); });
            row.Rejected.Add(this, [this](const std::string& id) { _parent->RejectFriend(id); });
        });
    _acceptAllButton->SetText(_("모두 수락"));
    _rejectAllButton->SetText(_("모두 거절"));
    _acceptAllButton->Clicked.Add(this, [this] { _parent->AcceptAllFriend(); });
    _rejectAllButton->Clicked.Add(this, [this] { _parent->RejectAllFriend(); });
    // The button shows the opposite of the stored setting: selected means that the alarm is on and
    // the ignore flag is false.
    _requestedAlarmToggleButton->SetSelected(!SocialSystem::IgnoreFriendReqestedAlarm());
    _requestedAlarmToggleButton->Clicked.Add(this, [this] {
        // The setting is read afresh at the click and inverted. With the alarm on, ignore is
        // false, so true is stored and the button is deselected.
        const bool ignore = !SocialSystem::IgnoreFriendReqestedAlarm();
        SocialSystem::IgnoreFriendReqestedAlarm(ignore);
        _requestedAlarmToggleButton->SetSelected(!ignore);
    });
    _waitAcceptListButton->Clicked.Add(this, [this] { WaitAcceptListClicked.Raise(); });
}

// Redraws the whole list from one message, so it may be called as often as updates come. With two
// requests received and three sent, the title counts 2 and the link to the sent ones counts 3.
void FriendBeRequestedList::Set(const Messages::Social& social) {
    Init();
    const auto& ids = social.ReceivedFriendRequests;
    // With no request there is nothing to accept or reject in bulk, so both buttons are disabled
    // until a later message brings one.
    _acceptAllButton->SetDisabled(ids.empty());
    _rejectAllButton->SetDisabled(ids.empty());
    ShowPlayerRows(*_listView, *_scrollList, *_noData, ids);
    _waitAcceptCountLabel->SetText(
        L10N::T::Format("{0} >", _("수락 대기 중 {0}", static_cast<int>(social.SentFriendRequests.size()))));
    _titleLabel->SetText(_("새로 들어온 친구 요청 {0}", static_cast<int>(ids.size())));
}

void FriendWaitAcceptList::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<SocialGroup>();
    _listView = _scrollList->Initialize<std::string, WaitAcceptPlayerInfoWidget>(
        [](WaitAcceptPlayerInfoWidget& row, const std::string& id) { row.Set(id); },
        [this](WaitAcceptPlayerInfoWidget& row) {
            row.Canceled.Add(this, [this](const std::string& id) { _parent->CancelRequest(id); });
        });
}

// Shows the sent requests and their number; an empty list gives way to the no-data node while the
// title still counts 0.
void FriendWaitAcceptList::Set(const Messages::Social& social) {
    Init();
    ShowPlayerRows(*_listView, *_scrollList, *_noData, social.SentFriendRequests);
    _titleLabel->SetText(_("수락 대기중인 친구 {0}", static_cast<int>(social.SentFriendRequests.size())));
}

void FriendSearchResultList::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<SocialGroup>();
    _view = _scrollView->Initialize<std::string, FriendSearchPlayerInfoWidget>(
        [](FriendSearchPlayerInfoWidget& row, const std::string& id) {
            // The id goes in first, because ShowRequest looks up the request state of the player
            // the row now holds.
            row.Set(id);
            row.ShowRequest();
        },
        [this](FriendSearchPlayerInfoWidget& row) {
            row.Requested.Add(this, [this](const std::string& id) { _parent->RequestFriend(id); });
        });
}

// Clears the old results from sight, puts the ring over the list and waits for the answer, which
// fills the rows or explains why there are none.
void FriendSearchResultList::Search(const std::string& key, const std::string& freq) {
    Init();
    // The number is captured by the answer's handler. If search 1 is answered after search 2 has
    // begun, it finds _searchCount at 2 and is dropped.
    const int search = ++_searchCount;
    _titleLabel->SetText(_("검색 중"));
    _scrollView->GetNode()->SetActive(false);
    _noData->SetActive(false);
    if (LoadingRingWidget* ring = Ring()) ring->AttachToWidget(GetNode());
    // An empty frequency is passed as no value at all, so that the search goes by name alone.
    PlayerInfoManager::Instance()->SearchPlayerInfos(
        key, freq.empty() ? std::nullopt : std::optional(freq),
        {this, [this, search](const std::optional<std::vector<FoundPlayerInfo>>& found) {
             // This stands before the ring is detached: a stale answer must leave the ring to the
             // search still running.
             if (search != _searchCount) return;
             if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(GetNode());
             std::vector<std::string> ids;
             // A missing answer is treated as an empty list here. Friends and the player's own
             // character are left out, so five hits with one friend and oneself among them give
             // three rows and a title that counts 3.
             for (const FoundPlayerInfo& player : found.value_or(std::vector<FoundPlayerInfo>()))
                 if (!SocialSystem::Instance()->IsFriend(player.EntityId) && player.EntityId != GameManager::PlayerId)
                     ids.push_back(player.EntityId);
             ShowPlayerRows(*_view, *_scrollView, *_noData, ids);
             // The position is reset after ShowPlayerRows has activated the list and given it the
             // new rows.
             if (!ids.empty()) _scrollView->ResetPosition();
             // A search that the gateway did not answer found nobody only because it was not made: it counts no
             // results.
             _titleLabel->SetText(found ? _("검색 결과 {0}", static_cast<int>(ids.size())) : std::string());
             // The text tells an answered search without results from one that got no answer; both
             // hide the list.
             if (auto* label = _noData->Get<UILabel>())
                 label->SetText(found ? _("검색 결과가 없습니다.")
                                      : _("검색하지 못했습니다. 잠시 후 다시 시도해 주세요."));
         }});
}

void FriendSearchResultList::AskForName() {
    Init();
    // Raising the count drops the answer of a search still under way, which would otherwise
    // replace the hint with its results. That dropped answer no longer detaches the ring, so it is
    // done here.
    ++_searchCount;
    if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(GetNode());
    _titleLabel->SetText(_("검색 결과 {0}", 0));
    _scrollView->GetNode()->SetActive(false);
    _noData->SetActive(true);
    if (auto* label = _noData->Get<UILabel>())
        label->SetText(_("이름도 입력해 주세요. 주파수는 같은 이름 중에서 찾을 때 씁니다."));
}

} // namespace Tarvish
