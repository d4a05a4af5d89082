/*
 * Keeps one list of tribe ids and shows it through reused rows. Recommended tribes and search
 * results both end in Bind, which replaces the ids, rewinds the list and swaps it with the notice
 * when it is empty. The caption in _buttonText depends on whether the player has a tribe and owns
 * it, and must be settled before the rows are filled. A pending application is kept in
 * _waitingClan and shown in its own row, for which the header is shifted down.
 */
#include "ui/screens/clan/ClanListPage.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateInfo.h"
#include "logic/estates/EstateSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/clan/ClanListNode.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanListPage, _searchInput, _labelSearchNotice, _searchButton, _buttonColumn, _header, _clanList,
                 _noData, _waitingClanWidget, _waitingClanNode);

using L10N::T::_;

namespace {

constexpr int WaitingGap = 8;

// Null while there is no popup group; callers then go without the ring.
LoadingRingWidget* Ring() {
    return UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr;
}

} // namespace

// The limit is tested before each candidate and a candidate adds at most one id, so the list stops
// at ten exactly. Duplicates are dropped on the way: five members of one tribe standing nearby
// take one place, not five.
std::vector<std::string> ClanListPage::Recommended() {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    const std::string own = local ? local->ClanId() : std::string();
    std::vector<std::string> ids;
    const auto add = [&](const std::string& id) {
        if (!id.empty() && id != own && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    };
    if (EstateSystem::HasInstance())
        for (const auto& estate : EstateSystem::Instance()->GetEstates()) {
            if (ids.size() >= MostRecommended) break;
            // The licence names the tribe that owns a tribe estate.
            if (estate && estate->OwnerType() == Shared::Estate::OwnerType::ClanEstate) add(estate->License.OwnerId);
        }
    if (PlayerManager::HasInstance())
        for (const PlayerBehavior* player : PlayerManager::Instance()->GetPlayers()) {
            if (ids.size() >= MostRecommended) break;
            if (player && player->HasClan()) add(player->ClanId());
        }
    return ids;
}

void ClanListPage::OnAwake() {
    // The fill callback reads _buttonText through this, so each redraw uses the caption of the
    // moment.
    _view = _clanList->Initialize<std::string, ClanListNode>(
        [this](ClanListNode& row, const std::string& id) { row.Set(id, _buttonText); },
        [this](ClanListNode& row) {
            row.ButtonClicked.Add(this, &ClanListPage::OnRowButton);
            if (auto* selectable = row.GetNode()->Get<Selectable>())
                selectable->Clicked.Add(this, [this, node = Ref<ClanListNode>(&row)] {
                    if (node) OnRowClicked(*node);
                });
        });
    // The header's resting place, read before anything shifts it; ShowWaitingClan measures from
    // here.
    _headerTop = _header->TopAnchor.Absolute;
    _headerBottom = _header->BottomAnchor.Absolute;
    if (auto* waiting = _waitingClanWidget->Get<UIWidget>()) _waitingHeight = static_cast<int>(waiting->LocalSize().y);
    _searchInput->OnSubmit.Add(this, &ClanListPage::OnSearch);
    _searchInput->OnChange.Add(this, [this] { _labelSearchNotice->SetActive(_searchInput->GetValue().empty()); });
    _searchButton->Clicked.Add(this, &ClanListPage::OnSearch);
    _waitingClanNode->ButtonClicked.Add(this, [](const ClanPtr& clan) {
        if (clan) ClanSystem::CancelWaitingClan(clan->Id);
    });
}

void ClanListPage::OnEnable() {
    ClanMenuPage::OnEnable();
    const ClanSystem& system = *ClanSystem::Instance();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (system.PlayerClan()) {
        // Only role 0 in the same tribe may propose an alliance. Other members get an empty
        // caption, which hides the button column here and the button in each row.
        const bool owner = local && local->Clan.ClanId == system.PlayerClan()->Id && local->Clan.RoleId == 0;
        _buttonText = owner ? _("동맹 맺기") : std::string();
    } else {
        _buttonText = _("가입하기");
    }
    _buttonColumn->SetActive(!_buttonText.empty());
    const ClanGroup* screen = Screen();
    const bool forAlly = screen && screen->RedirectedFromAllyPage();
    _searchInput->SetValue("", false);
    _labelSearchNotice->SetActive(true);
    if (forAlly) _searchInput->SetSelected(true);
    ShowRecommended();
    // Set after ShowRecommended, because Bind writes its own text into the notice when the list is
    // empty.
    _noData->SetText(forAlly ? _("검색을 통해 다른 부족과 동맹을 맺을 수 있습니다.") : _("검색된 부족이 없습니다."));
    ShowWaitingClan(_waitingClan != nullptr);
}

void ClanListPage::UpdateWaitingClan(const ClanPtr& waitingClan) {
    _waitingClan = waitingClan;
    ShowWaitingClan(_waitingClan != nullptr);
    // The rows mark the tribe applied to.
    if (_view) _view->Redraw();
}

// Showing requires _waitingClan to be set, as its id is read at once; both callers pass just that
// test.
void ClanListPage::ShowWaitingClan(bool show) {
    _waitingClanWidget->SetActive(show);
    if (show) _waitingClanNode->Set(_waitingClan->Id, _("가입 취소"));
    const int shift = show ? _waitingHeight + WaitingGap : 0;
    // Both anchors move by the same amount, so the header keeps its height. Counting from the
    // stored values keeps repeated calls from adding up: a row 60 high always lowers the header by
    // 68.
    _header->TopAnchor.Absolute = _headerTop - shift;
    _header->BottomAnchor.Absolute = _headerBottom - shift;
    _header->ResetAnchors();
    UpdateLayout();
    // The list's panel has moved with the header: it takes its new size and lays its rows out from its top again.
    _clanList->UpdateViewSize();
    _clanList->UpdateLayout(true);
    _clanList->Reposition();
}

void ClanListPage::ShowRecommended() {
    Bind(Recommended());
}

void ClanListPage::OnSearch() {
    Search(_searchInput->GetValue());
}

void ClanListPage::Search(const std::string& name) {
    // One search at a time: a second call is dropped until the answer clears the flag.
    if (_isSearching) return;
    if (name.empty()) return ShowRecommended();
    _isSearching = true;
    if (LoadingRingWidget* ring = Ring()) ring->AttachToWidget(_noData->GetNode());
    // The list is made transparent, not inactive; Bind gives it back its alpha if there are tribes
    // to show.
    _clanList->GetNode()->Get<UIWidget>()->SetAlpha(0);
    _noData->GetNode()->SetActive(false);
    ClanSystem::Instance()->RequestClanInfo(
        name, {this, [this](const std::optional<std::vector<ClanPtr>>& clans) {
                   _isSearching = false;
                   if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(_noData->GetNode());
                   std::vector<std::string> ids;
                   // No answer is treated as an empty list here, so that Bind still runs and ends
                   // the searching state on screen. The failure text has to follow Bind, which
                   // would otherwise overwrite it.
                   for (const ClanPtr& clan : clans.value_or(std::vector<ClanPtr>()))
                       if (clan && !clan->Id.empty()) ids.push_back(clan->Id);
                   Bind(std::move(ids));
                   // A search that the gateway did not answer found no tribe only because it was not made.
                   if (!clans) _noData->SetText(_("검색하지 못했습니다. 잠시 후 다시 시도해 주세요."));
               }});
}

void ClanListPage::Bind(std::vector<std::string> ids) {
    _clanIdList = std::move(ids);
    if (_view) _view->SetList(_clanIdList);
    // A new list is read from its first tribe.
    _clanList->ResetPosition();
    const bool empty = _clanIdList.empty();
    if (empty) _noData->SetText(_("검색된 부족이 없습니다."));
    _noData->GetNode()->SetActive(empty);
    _clanList->GetNode()->Get<UIWidget>()->SetAlpha(empty ? 0 : 1);
}

void ClanListPage::OnRowButton(const ClanPtr& clan) {
    // The row raises null until its tribe's information has come, and the press then does nothing.
    if (!clan) return;
    if (ClanSystem::Instance()->PlayerClan())
        ClanGroup::SuggestAlly(clan->Id);
    else
        ClanGroup::JoinClan(clan);
}

void ClanListPage::OnRowClicked(ClanListNode& row) {
    // The card needs the tribe itself, not only its id, so a row still waiting for its information
    // does not open one.
    if (!row.Clan() || !UIManager::Popup()) return;
    auto* popup = UIManager::Popup()->Tooltip<ClanInfoPopup>();
    if (!popup) return;
    // The row's own button applies or proposes; the card leaves its join button out.
    popup->SetForClan(row.Clan(), true);
    popup->Show();
}

} // namespace Tarvish::UI
