/*
 * Lists the player's friends, either filtered by a name search or sorted by one of four columns.
 * Each change of search, sort or social data ends in Refresh, which takes the ids from the social
 * data, fetches whatever the chosen order needs and hands the result to Show. Because answers come
 * through callbacks, each refresh takes a number from _refreshCount, and an answer bearing an
 * older number is dropped. Search and sort exclude each other: submitting a text clears the sort,
 * and clicking a header clears the search.
 */
#include "ui/screens/social/FriendListPage.h"

#include "actors/player/PlayerConnected.h"
#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/social/FriendListColumnHeaderWidget.h"
#include "ui/screens/social/PlayerInfoWidget.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>
#include <map>

namespace Tarvish {

DEFINE_COMPONENT(FriendListPage, _searchInput, _searchClearButton, _friendHeader, _clanHeader, _connectHeader,
                 _relationHeader, _noData, _friendList);

using L10N::T::_;

namespace {

constexpr auto NameKey = "name";
constexpr auto ClanKey = "clan";
constexpr auto ConnectKey = "connect";
constexpr auto RelationKey = "relation";

/// Stable, and descending by the reversed comparison rather than by the reversed list.
template <class T, class Compare>
void SortBy(std::vector<T>& items, SortableColumnBase::State state, Compare compare) {
    // Ties keep their order in both directions. Descending, the items 2a, 1, 2b become 2a, 2b, 1;
    // turning the ascending list round would give 2b, 2a, 1.
    const bool descending = state == SortableColumnBase::State::Descending;
    std::ranges::stable_sort(items, [&](const T& a, const T& b) { return descending ? compare(b, a) : compare(a, b); });
}

} // namespace

void FriendListPage::OnAwake() {
    UIManager::AddOnScreenResized(this, [this] { OnScreenResized(); });
    _view = _friendList->Initialize<std::string, PlayerInfoWidget>(
        [](PlayerInfoWidget& row, const std::string& id) { row.Set(id, PlayerInfoWidget::Visible::All); });
    // Has to stand in the same order as the columns below, since the loop pairs the two by index.
    _headers = {_friendHeader.Get(), _clanHeader.Get(), _connectHeader.Get(), _relationHeader.Get()};
    const std::pair<const char*, std::string> columns[] = {
        {NameKey, _("친구 {0}", 0)}, {ClanKey, _("부족")}, {ConnectKey, _("마지막 접속")}, {RelationKey, _("관계")}};
    for (std::size_t index = 0; index < _headers.size(); ++index) {
        _headers[index]->Value = columns[index].first;
        _headers[index]->SetText(columns[index].second);
        _headers[index]->Clicked.Add(this, &FriendListPage::OnHeaderClicked);
    }
    _searchInput->SetDefaultText(_("검색"));
    _parent = GetNode()->GetInParents<SocialGroup>();
    if (_parent) _parent->AddOnUpdated(this, [this](const Messages::Social& social) { Refresh(social); });
    _searchInput->OnSubmit.Add(this, &FriendListPage::OnSubmit);
    _searchInput->OnChange.Add(this, [this] {
        const bool empty = _searchInput->GetValue().empty();
        _searchClearButton->SetActive(!empty);
        // A field emptied, by its clear button or by Escape (which empties a focused one), lists every friend again:
        // the list would otherwise stay filtered by a search that is no longer there.
        if (!empty || _searchName.empty()) return;
        _searchName.clear();
        Refresh(_social);
    });
    _searchClearButton->SetActive(false);
    PointerEvents::Get(_searchClearButton.Get())->Clicked.Add(this, [this](Node*) { _searchInput->SetValue(""); });
    // Comes after _parent is set, because the orientation is read from it. Without a parent the
    // page is laid out as not portrait.
    OnScreenResized();
}

void FriendListPage::OnEnable() {
    Component::OnEnable();
    _friendList->ResetPosition();
}

void FriendListPage::OnDisable() {
    Component::OnDisable();
    // Passing false keeps the change handler from running, which would refresh a page that is
    // going away. The button and the search name, which that handler would have reset, are
    // therefore cleared by hand. The sort is kept for the next showing.
    _searchInput->SetValue("", false);
    _searchClearButton->SetActive(false);
    _searchName.clear();
    if (_isLoading) StopLoading();
}

void FriendListPage::OnScreenResized() {
    const bool portrait = _parent && _parent->IsPortrait();
    _clanHeader->GetNode()->SetActive(!portrait);
    _connectHeader->GetNode()->SetActive(!portrait);
}

std::vector<std::string> FriendListPage::ShownIds() const {
    // The view exists only once OnAwake has run; before that the list is empty.
    return _view ? _view->Items() : std::vector<std::string>();
}

void FriendListPage::Refresh(const Messages::Social& social) {
    _social = social;
    // Counted before the early return for an empty list, so that an older answer cannot fill the
    // list after the last friend is gone.
    const int refresh = ++_refreshCount;
    // A refresh overtakes the one that waits: its answer will be dropped, and the list shown as this one finds it.
    if (_isLoading) StopLoading();
    // At most the sorted column's header shows a direction; the others are reset on each refresh.
    for (FriendListColumnHeaderWidget* header : _headers)
        header->SetState(_sortState != SortState::None && header->Value == _sortedKey ? _sortState : SortState::None);
    const int count = static_cast<int>(social.FriendEntities.size());
    _friendHeader->SetText(_("친구 {0}", count));
    const bool empty = count == 0;
    _friendList->GetNode()->SetActive(!empty);
    _noData->SetActive(empty);
    if (empty) return;
    std::vector<std::string> ids;
    for (const auto& [id, type] : social.FriendEntities) ids.push_back(id);

    const bool sorted = _sortState != SortState::None;
    // The social data hold only ids and friend types, so a name search and an order by name or
    // tribe need the player infos first. A search text takes this path whatever the sort is.
    if (!_searchName.empty() || (sorted && (_sortedKey == NameKey || _sortedKey == ClanKey))) {
        StartLoading();
        PlayerInfoManager::Instance()->RequestPlayerInfos(
            ids, {this, [this, refresh, ids](const std::vector<PlayerInfoManager::Info>& infos) {
                      // The test comes before StopLoading: an overtaken answer must not take away
                      // the ring of the refresh that replaced it.
                      if (refresh != _refreshCount) return;
                      StopLoading();
                      // A friend the gateway does not know stays listed, with an empty name and tribe.
                      std::vector<std::pair<std::string, PlayerInfoManager::Info>> rows;
                      // Ids and infos are paired by position, and the loop ends with the shorter
                      // of the two.
                      for (std::size_t index = 0; index < ids.size() && index < infos.size(); ++index)
                          rows.emplace_back(ids[index], infos[index]);
                      if (!_searchName.empty()) {
                          // Keeps names that contain the text anywhere, with upper and lower case
                          // told apart. The matches are not sorted and stay in the order of the
                          // social data.
                          std::erase_if(rows, [this](const auto& row) {
                              return row.second->Name.find(_searchName) == std::string::npos;
                          });
                      } else {
                          const bool byName = _sortedKey == NameKey;
                          SortBy(rows, _sortState, [byName](const auto& a, const auto& b) {
                              return byName ? a.second->Name < b.second->Name : a.second->ClanName < b.second->ClanName;
                          });
                      }
                      std::vector<std::string> shown;
                      for (const auto& row : rows) shown.push_back(row.first);
                      Show(shown);
                  }});
        return;
    }
    if (sorted && _sortedKey == ConnectKey) {
        StartLoading();
        // Each friend is asked for separately, so the answers share a countdown and a map that
        // live as long as the callbacks do. The countdown starts at the full number before the
        // first request, so even an answer given at once cannot end the wait early. With 3 friends
        // it goes 2, 1, 0, and the last answer shows the list.
        auto remaining = std::make_shared<int>(count);
        auto statuses = std::make_shared<std::map<std::string, PlayerConnected>>();
        for (const std::string& id : ids) {
            PlayerInfoManager::Instance()->GetPlayerConnected(
                id, {this, [this, refresh, id, ids, remaining, statuses](const PlayerConnected& connected) {
                         (*statuses)[id] = connected;
                         // Each refresh has its own countdown, so answers to an overtaken one
                         // never count towards the newer one.
                         if (--*remaining != 0 || refresh != _refreshCount) return;
                         StopLoading();
                         std::vector<std::string> ordered = ids;
                         SortBy(ordered, _sortState, [&](const std::string& a, const std::string& b) {
                             return (*statuses)[a].CompareTo((*statuses)[b]) < 0;
                         });
                         Show(ordered);
                     }});
        }
        return;
    }
    if (sorted && _sortedKey == RelationKey) {
        // The friend level is read from SocialSystem directly, so this order needs no waiting.
        // Friends of the same level keep the order of the social data.
        SortBy(ids, _sortState, [](const std::string& a, const std::string& b) {
            const auto& social = *SocialSystem::Instance();
            return social.GetFriendly(a) < social.GetFriendly(b);
        });
    }
    Show(ids);
}

void FriendListPage::Show(const std::vector<std::string>& ids) {
    _view->SetList(ids);
}

void FriendListPage::StartLoading() {
    _isLoading = true;
    if (auto* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr) ring->AttachToWidget(GetNode());
    // The list is made transparent and not inactive, because its active state already tells
    // whether there are friends at all.
    if (auto* rect = _friendList->GetNode()->Get<UIRect>()) rect->SetAlpha(0);
}

void FriendListPage::StopLoading() {
    if (auto* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr)
        ring->DetachFromWidget(GetNode());
    if (auto* rect = _friendList->GetNode()->Get<UIRect>()) rect->SetAlpha(1);
    _isLoading = false;
}

void FriendListPage::OnSubmit() {
    // A submit is ignored while an answer is awaited. Social updates are not held back, as they
    // call Refresh directly.
    if (_isLoading) return;
    const std::string text = _searchInput->GetValue();
    if (!text.empty()) {
        // Only a text that is not empty clears the sort; submitting an empty field lists all
        // friends in the order chosen before.
        _sortState = SortState::None;
        _sortedKey.clear();
    }
    _searchName = text;
    Refresh(_social);
    _searchInput->RemoveFocus();
}

void FriendListPage::OnHeaderClicked(const std::string& key) {
    if (_isLoading) return;
    // Done before Refresh, which would otherwise still see a search name and filter instead of
    // sorting.
    ClearSearch();
    // From no sort, a click on the name column sorts it ascending, a second one descending, a
    // third ascending again. A click on the tribe column while names are descending changes only
    // the key, so tribes are shown descending too. Clicks never lead back to no sort; only a
    // submitted search does.
    if (_sortState == SortState::None)
        _sortState = SortState::Ascending;
    else if (key == _sortedKey)
        _sortState = _sortState == SortState::Ascending ? SortState::Descending : SortState::Ascending;
    _sortedKey = key;
    Refresh(_social);
}

void FriendListPage::ClearSearch() {
    // Silent, because the change handler would refresh once for the dropped search, and the caller
    // refreshes itself right after.
    _searchInput->SetValue("", false);
    _searchClearButton->SetActive(false);
    _searchName.clear();
}

} // namespace Tarvish
