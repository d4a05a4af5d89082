/*
 * Fetches players from three sources and shows them as rows whose picks are kept by entity id.
 * Each search takes a new version number, and an answer that comes back with an older one is
 * dropped, so a slow reply cannot overwrite a newer result. Answers end in SetResult, which undoes
 * SetLoading and shows either the rows or the empty text. Taps go through Toggle to Select, which
 * applies the mode and the limit, redraws and raises SelectionChanged. SetMode has to come before
 * the first search, as the rows are drawn by its settings.
 */
#include "ui/screens/search/PlayerSearchResultList.h"
#include "actors/player/PlayerBehavior.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PlayerSearchInfoWidget, _portraitButton, _nameWidget, _check);
DEFINE_COMPONENT(PlayerSearchResultList, _titleLabel, _headerLabel1, _headerLabel2, _scrollView, _noData);

using L10N::T::_;

namespace {

// The name's left offset in a row that shows no check box.
constexpr int NameOffset = 10;

// Null while there is no popup layer, so callers test the result before using it.
LoadingRingWidget* Ring() {
    return UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr;
}

/// A frequency matches in its four-digit form, so 42 is found by "04" and by "0042".
bool FreqMatches(int freq, const std::string& text) {
    return text.empty() || L10N::T::Format("{0:0000}", freq).find(text) != std::string::npos;
}

} // namespace

void PlayerSearchInfoWidget::OnStart() {
    PlayerInfoWidget::OnStart();
    // May be missing from the row's node; Selected tests it before use.
    _row = GetNode()->Get<Selectable>();
    // The portrait has a click handler of its own, so looking at a profile does not pick the
    // player.
    PointerEvents::Get(_portraitButton.Get())->Clicked.Add(this, [this](Node*) { ShowProfileTooltip(); });
    // The box lies on the row and takes the click that it is there for.
    _check->Clicked.Add(this, [this] { Clicked.Raise(EntityId()); });
}

void PlayerSearchInfoWidget::EnableCheckMode(bool enabled) {
    _check->GetNode()->SetActive(enabled);
    if (auto* rect = _nameWidget->Get<UIRect>()) {
        const auto* box = _check->GetNode()->Get<UIWidget>();
        // The name starts where the box ends: a box 40 wide puts it at 40. The other case is
        // written too, so that a row used in both modes gets its plain offset back.
        rect->LeftAnchor.Absolute = enabled && box ? box->Width() : NameOffset;
        rect->ResetAnchors();
    }
}

void PlayerSearchInfoWidget::Check(bool selected, bool disabled) {
    _check->SetSelected(selected);
    _check->SetDisabled(disabled);
}

void PlayerSearchInfoWidget::Selected(bool selected) {
    if (_row) _row->SetSelected(selected);
}

void PlayerSearchResultList::Init() {
    // Later calls keep the first view. SetMode calls this as well, so it does not matter whether
    // the owner did so before.
    if (_view) return;
    _view = _scrollView->Initialize<std::string, PlayerSearchInfoWidget>(
        [this](PlayerSearchInfoWidget& row, const std::string& id) { Bind(row, id); },
        [this](PlayerSearchInfoWidget& row) { row.Clicked.Add(this, [this](const std::string& id) { Toggle(id); }); });
}

void PlayerSearchResultList::SetMode(bool multiple, Visible visible, const std::string& header1,
                                     const std::string& header2, const std::vector<std::string>& disabled,
                                     int maxSelection) {
    Init();
    _multipleSelection = multiple;
    _visibleFlag = visible;
    _maxSelection = maxSelection;
    // Dropped without raising SelectionChanged, so whoever shows the picks has to reset that
    // display as well.
    _selectedList.clear();
    if (_headerLabel1) _headerLabel1->SetText(header1);
    if (_headerLabel2) _headerLabel2->SetText(header2);
    _disabledSet = {disabled.begin(), disabled.end()};
}

// Whether a row is picked is looked up by id at each binding and not remembered in the row. So a
// pick survives scrolling and shows again when a later search returns the same player.
void PlayerSearchResultList::Bind(PlayerSearchInfoWidget& row, const std::string& id) {
    row.EnableCheckMode(_multipleSelection);
    row.Set(id, _visibleFlag);
    const bool selected = std::ranges::find(_selectedList, id) != _selectedList.end();
    if (_multipleSelection)
        row.Check(selected, _disabledSet.contains(id));
    else
        row.Selected(selected);
}

void PlayerSearchResultList::Toggle(const std::string& id) {
    // Checked here, for taps; Select itself does not look at the disabled set, so a caller that
    // picks by code has to do that first.
    if (_multipleSelection && _disabledSet.contains(id)) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    Select(id, std::ranges::find(_selectedList, id) == _selectedList.end(), true);
}

// Without raiseEvent the list and rows change but nobody is told, so the caller has to update
// whatever else shows the picks.
void PlayerSearchResultList::Select(const std::string& entityId, bool selected, bool raiseEvent) {
    if (selected) {
        // Emptied first, so that a single pick replaces the one before it.
        if (!_multipleSelection) _selectedList.clear();
        // With a limit of 3 and three picked, a fourth is ignored without redraw or event. A limit
        // of 0 or less does not restrict. The test comes before the one for duplicates, so at the
        // limit even picking someone again ends here.
        if (_multipleSelection && _maxSelection > 0 && static_cast<int>(_selectedList.size()) >= _maxSelection) return;
        if (std::ranges::find(_selectedList, entityId) == _selectedList.end()) _selectedList.push_back(entityId);
    } else {
        // Erasing an id that is not in the list changes nothing, but the event is still raised if
        // asked for.
        std::erase(_selectedList, entityId);
    }
    if (_view) _view->Redraw();
    if (raiseEvent) SelectionChanged.Raise();
}

// SetResult is the counterpart that takes the ring away again, so each path that starts loading
// has to end there or be replaced by a newer search that does.
void PlayerSearchResultList::SetLoading() {
    _titleLabel->SetText(_("검색 중"));
    _scrollView->GetNode()->SetActive(false);
    _noData->SetActive(false);
    if (LoadingRingWidget* ring = Ring()) ring->AttachToWidget(GetNode());
}

void PlayerSearchResultList::SetResult(const std::vector<std::string>& ids, const std::string& titleFormat,
                                       const std::string& emptyText) {
    if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(GetNode());
    // The format's {0} receives the number of rows, so an empty format gives an empty title and
    // shows no count.
    _titleLabel->SetText(L10N::T::Format(titleFormat, static_cast<int>(ids.size())));
    _scrollView->GetNode()->SetActive(!ids.empty());
    _noData->SetActive(ids.empty());
    if (auto* label = _noData->Get<UILabel>())
        label->SetText(emptyText.empty() ? _("검색 결과가 없습니다.") : emptyText);
    // An empty result leaves the old rows in the view, which was hidden above, and they are
    // replaced by the next result that has any.
    if (!ids.empty()) {
        _view->SetList(ids);
        _scrollView->ResetPosition();
    }
    // A single pick that is not among the new rows is dropped, and the event tells the owner.
    // Several picks are kept, so that players can be gathered over more than one search.
    if (!_multipleSelection && !_selectedList.empty() && std::ranges::find(ids, _selectedList.front()) == ids.end())
        Select(_selectedList.front(), false, true);
}

void PlayerSearchResultList::SearchPlayers(const std::string& key, const std::string& freq) {
    const std::string title = _("검색 결과 {0}");
    // Taken before the early returns below, so that emptying the field also makes a search still
    // under way stale.
    const int version = Supersede();
    // The island's directory is searched by name; a frequency only tells apart those of one name.
    if (key.empty() && !freq.empty())
        return SetResult({}, title, _("이름도 입력해 주세요. 주파수는 같은 이름 중에서 찾을 때 씁니다."));
    if (key.empty()) return SetResult({}, title);
    SetLoading();
    PlayerInfoManager::Instance()->SearchPlayerInfos(
        key, freq.empty() ? std::nullopt : std::optional(freq),
        {this, [this, version, title](const std::optional<std::vector<FoundPlayerInfo>>& found) {
             // If this search took version 4 and a later one took 5, the late answer compares 4
             // with 5 and is dropped.
             if (version != _verision) return;
             std::vector<std::string> ids;
             for (const FoundPlayerInfo& player : found.value_or(std::vector<FoundPlayerInfo>()))
                 if (player.EntityId != GameManager::PlayerId) ids.push_back(player.EntityId);
             // A search that the gateway did not answer found nobody only because it was not made: it counts no
             // results.
             if (!found) return SetResult({}, "", _("검색하지 못했습니다. 잠시 후 다시 시도해 주세요."));
             SetResult(ids, title);
         }});
}

void PlayerSearchResultList::SearchFriends(const std::string& key, const std::string& freq, bool reload) {
    SetLoading();
    const std::string title = _("친구 {0}");
    // Shared by the known list and the fetched one. Without a filter the ids are enough and are
    // shown at once; names and frequencies are requested only when there is something to compare
    // them with.
    const auto show = [this, title, key, freq](const Messages::Social& social) {
        std::vector<std::string> ids;
        for (const auto& [id, type] : social.FriendEntities) ids.push_back(id);
        if (key.empty() && freq.empty()) return SetResult(ids, title);
        RequestPlayerInfos(ids, title, key, freq);
    };
    const int version = Supersede();
    SocialSystem& system = *SocialSystem::Instance();
    // Uses the friends already known unless a reload is asked for.
    if (system.HasSocial() && !reload) return show(system.Social());
    system.GetSocial({this, [this, version, show, title](const Messages::Social* social) {
                          if (version != _verision) return;
                          // A null answer is a failed request, so the text says that the list
                          // could not be loaded instead of claiming that there are no friends.
                          if (!social) return SetResult({}, title, _("친구 목록을 불러오지 못했습니다."));
                          show(*social);
                      }});
}

void PlayerSearchResultList::SearchClan(const std::string& key, const std::string& freq, bool reload) {
    // Goes through RequestPlayerInfos even without a filter, because that is where the player's
    // own entry is taken out of the members. No clan, or one without a member list, shows as an
    // empty result.
    const auto show = [this, key, freq](const ClanSystem::ClanPtr& clan) {
        std::vector<std::string> ids;
        if (clan && clan->Members)
            for (const Logic::Clan::Member& member : *clan->Members) ids.push_back(member.EntityId);
        const std::string title = _("부족원 {0}");
        if (ids.empty()) return SetResult({}, title);
        RequestPlayerInfos(ids, title, key, freq);
    };
    const int version = Supersede();
    const auto& known = ClanSystem::Instance()->PlayerClan();
    if (!reload && known) return show(known);
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Nothing to ask for without a clan: the null clan gives the empty result at once.
    if (!local || !local->HasClan()) return show(nullptr);
    ClanSystem::GetClanInfo(local->ClanId(),
                            {this,
                             [this, version, show](const ClanSystem::ClanPtr& clan) {
                                 if (version == _verision) show(clan);
                             }},
                            false, true);
}

int PlayerSearchResultList::Supersede() {
    // A result shown at once from what is known is as new as an answer: whatever was asked before it is stale too.
    return ++_verision;
}

void PlayerSearchResultList::RequestPlayerInfos(const std::vector<std::string>& ids, const std::string& titleFormat,
                                                const std::string& key, const std::string& freq) {
    if (ids.empty()) return SetResult({}, titleFormat);
    // Takes a version of its own, on top of the one its caller took. The caller's answer has
    // already arrived by then, so nothing still needed is lost.
    const int version = Supersede();
    PlayerInfoManager::Instance()->RequestPlayerInfos(
        ids, {this, [this, version, ids, titleFormat, key, freq](const std::vector<PlayerInfoManager::Info>& infos) {
                  if (version != _verision) return;
                  std::vector<std::string> kept;
                  // Infos are matched to ids by position, and the loop ends with the shorter list
                  // so that neither is read past its end.
                  for (std::size_t index = 0; index < ids.size() && index < infos.size(); ++index) {
                      const PlayerInfo& info = *infos[index];
                      if (ids[index] == GameManager::PlayerId) continue;
                      // Matches any part of the name, with upper and lower case kept apart: "Min"
                      // finds "Mina", "min" does not.
                      if (!key.empty() && info.Name.find(key) == std::string::npos) continue;
                      if (!FreqMatches(info.Freq, freq)) continue;
                      kept.push_back(ids[index]);
                  }
                  SetResult(kept, titleFormat);
              }});
}

} // namespace Tarvish
