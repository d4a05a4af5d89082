/*
 * Lets one shared screen serve several openers: each static opener finds it, sets title, columns
 * and bar, stores the callback and then loads the tabs. Text from the input, or a change of tab,
 * goes through Search to the list that fits the current tab. The result list owns the picks; its
 * SelectionChanged updates the bottom bar, and a tap in the bar goes back to the list as a
 * deselection. Confirming copies the picks, closes the screen and calls the opener.
 */
#include "ui/screens/search/PlayerSearchGroup.h"
#include "actors/player/PlayerBehavior.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/search/PlayerSearchBottomBar.h"
#include "ui/screens/search/PlayerSearchInput.h"
#include "ui/screens/search/PlayerSearchResultList.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerSearchGroup, _titleWidget, _tabs, _searchInput, _searchResultList, _searchBottomBar);

using L10N::T::_;

namespace {

// Compares for equality and not for a contained flag, so a combination such as Clan | Connected
// has no name and gives an empty header.
std::string ColumnName(PlayerInfoWidget::Visible column) {
    using Visible = PlayerInfoWidget::Visible;
    if (column == Visible::Clan) return _("부족");
    if (column == Visible::Connected) return _("마지막 접속 시간");
    if (column == Visible::PioneerGrade) return _("개인섬");
    return {};
}

} // namespace

void PlayerSearchGroup::OnAwake() {
    UIBase::OnAwake();
    _searchInput->Init();
    _searchResultList->Init();
    _searchBottomBar->Init();
    _tabs->Clicked.Add(this, [this](int index) {
        if (index != -1) SelectTab(index);
    });
    _searchInput->Submitted.Add(this, &PlayerSearchGroup::OnSubmitted);
    _searchResultList->SelectionChanged.Add(this, &PlayerSearchGroup::OnSelectionChanged);
    // The last argument raises SelectionChanged, which brings the shortened list back to the bar.
    // Without it the tapped portrait would stay in the strip.
    _searchBottomBar->SelectionCanceled.Add(
        this, [this](const std::string& id) { _searchResultList->Select(id, false, true); });
    _searchBottomBar->Confirmed.Add(this, &PlayerSearchGroup::OnConfirmed);
}

void PlayerSearchGroup::OpenForMultiple(int maxCount, const std::string& title,
                                        const std::vector<std::string>& disabled, Picked callback,
                                        const std::string& confirmText, PlayerInfoWidget::Visible secondColumn) {
    auto* screen = UIManager::FindScript<PlayerSearchGroup>();
    if (!screen) return;
    if (auto* bar = screen->_titleWidget->Object()) bar->SetTitle(title);
    // Also empties the picks left from the last opening. It raises no event for that, so the bar
    // is emptied separately below.
    screen->_searchResultList->SetMode(true, PlayerInfoWidget::Visible::Connected | secondColumn,
                                       ColumnName(PlayerInfoWidget::Visible::Connected), ColumnName(secondColumn),
                                       disabled, maxCount);
    // A single pick hides the bar until a player is chosen; several picks count and confirm there from the start.
    screen->_searchBottomBar->GetNode()->SetActive(true);
    screen->_searchBottomBar->EnableSelectedView(true);
    // Has to come before SetPlayers, which writes the count with this maximum: with 5 the bar
    // starts at "0 / 5", not with the limit of the last opener.
    screen->_searchBottomBar->SetMaxCount(maxCount);
    screen->_searchBottomBar->SetPlayers({});
    screen->_searchBottomBar->SetConfirmButton(confirmText, true);
    screen->_callback = std::move(callback);
    screen->Open();
    // Sets _mode as well, by which OnSelectionChanged decides between refilling the bar and
    // showing or hiding it.
    screen->LoadTabs(Mode::MultipleSelection);
}

void PlayerSearchGroup::OpenForPersonalSailing(Picked callback) {
    auto* screen = UIManager::FindScript<PlayerSearchGroup>();
    if (!screen) return;
    using Visible = PlayerInfoWidget::Visible;
    if (auto* bar = screen->_titleWidget->Object()) bar->SetTitle(_("개인섬 항해"));
    // The limit of 0 plays no part here: in single mode a new pick replaces the old one.
    screen->_searchResultList->SetMode(false, Visible::Connected | Visible::PioneerGrade,
                                       ColumnName(Visible::Connected), ColumnName(Visible::PioneerGrade), {}, 0);
    screen->_searchBottomBar->EnableSelectedView(false);
    screen->_searchBottomBar->SetDescription({});
    // Enabled from the start, because the whole bar is hidden while nobody is picked and so cannot
    // be pressed too early.
    screen->_searchBottomBar->SetConfirmButton(_("항해"), false);
    screen->_searchBottomBar->GetNode()->SetActive(false);
    screen->_callback = std::move(callback);
    screen->Open();
    screen->LoadTabs(Mode::SingleSelection);
}

// The tabs are added in the order of the Tab enum, since SelectTab casts the index straight to it.
// Clan comes last so that leaving it out for a player without one does not shift the others.
void PlayerSearchGroup::LoadTabs(Mode mode) {
    _mode = mode;
    _tabs->BeginLoad();
    _tabs->Add("icon_search_big", _("검색"));
    _tabs->Add("friends_list", _("내 친구"));
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (local && local->HasClan()) _tabs->Add("clan_members", _("부족원"));
    _tabs->EndLoad();
    // Emptied before the tab is selected, because SelectTab reads the fields and searches at once;
    // otherwise the last opener's text would be searched again.
    _searchInput->SetInput("", "");
    SelectTab(static_cast<int>(Tab::Search));
}

void PlayerSearchGroup::SelectTab(int index) {
    // The tab list's -1 for no tab, or an index beyond Clan, changes nothing.
    if (index < 0 || index > static_cast<int>(Tab::Clan)) return;
    _tabs->Select(index);
    _current = static_cast<Tab>(index);
    const auto [key, freq] = _searchInput->GetInput();
    // A change of tab reloads, so friends and clan members are asked for afresh even when a list
    // is already known.
    Search(key, freq, true);
}

/// A frequency typed without a name stays in its field: the player is asked for the name rather than losing it.
void PlayerSearchGroup::OnSubmitted(const std::string& key, const std::string& freq) {
    // Without a reload the friend and clan tabs filter the list they already know, so submitting
    // text does not fetch that list again.
    Search(key, freq, false);
}

void PlayerSearchGroup::Search(const std::string& key, const std::string& freq, bool reload) {
    switch (_current) {
    // Takes no reload flag: this search keeps no known list to fall back on.
    case Tab::Search: return _searchResultList->SearchPlayers(key, freq);
    case Tab::Friends: return _searchResultList->SearchFriends(key, freq, reload);
    case Tab::Clan: return _searchResultList->SearchClan(key, freq, reload);
    }
}

void PlayerSearchGroup::OnSelectionChanged() {
    if (_mode == Mode::MultipleSelection)
        _searchBottomBar->SetPlayers(_searchResultList->SelectedList());
    else
        _searchBottomBar->GetNode()->SetActive(!_searchResultList->SelectedList().empty());
}

void PlayerSearchGroup::OnConfirmed() {
    // Picks and callback are copied before closing and calling. The callback may open this same
    // screen again, which clears the list and replaces _callback while the old one is still
    // running.
    const std::vector<std::string> picked = _searchResultList->SelectedList();
    auto callback = _callback;
    Close();
    if (callback) callback(picked);
}

} // namespace Tarvish
