/*
 * Shows another tribe's card and offers what the player can do towards it: apply, propose an
 * alliance or report it. SetForClan stores the tribe and whether the player's application is
 * pending there; FillData draws from that state and chooses the buttons, and UpdateLayout sizes
 * the popup by whether the button row is left. Tribe updates run the same steps again while the
 * popup is shown.
 */
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/social/SendReportPopup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/clan/ClanEmblem.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanInfoPopup, _emblem, _textClanName, _textLevel, _textRegionName, _textMembers, _textNotice,
                 _buttons, _joinButton, _allyButton, _reportButton, _buttonsHeight);

using L10N::T::_;

void ClanInfoPopup::OnAwake() {
    TooltipBase::OnAwake();
    // Measured once, before UpdateLayout changes it. Later heights are worked out from this value,
    // so repeated layouts do not shrink the popup further.
    _defaultHeight = Widget().Height();
    _joinButton->Clicked.Add(this, &ClanInfoPopup::OnJoin);
    _allyButton->Clicked.Add(this, &ClanInfoPopup::OnSuggestAlly);
    _reportButton->Clicked.Add(this, &ClanInfoPopup::OnReport);
    _reportButton->SetText(L10N::T::Format("<alert>[icon=alarm_private] {0}</alert>", _("신고")));
    ClanSystem::Instance()->ClanInfoUpdated.Add(this, &ClanInfoPopup::OnClanInfoUpdated);
}

// Must come before FillData, which reads the fields set here. A null tribe is allowed; it is never
// the waiting one, and FillData then leaves the display as it was.
void ClanInfoPopup::SetForClan(ClanPtr clan, bool hideJoin) {
    _clan = std::move(clan);
    _hideJoin = hideJoin;
    const auto& waiting = ClanSystem::Instance()->WaitingClan();
    _isWaitingClan = _clan && waiting && waiting->Id == _clan->Id;
}

void ClanInfoPopup::FillData() {
    if (!_clan) return;
    _emblem->Show(_clan->Id);
    _textClanName->SetText(EscapeMarkup(_clan->Name));
    _textLevel->SetText(L10N::T::Format("{0}", _clan->Level));
    _textRegionName->SetText(EscapeMarkup(_clan->Mainland));
    _textMembers->SetText(L10N::T::Format("{0} / {1}", _clan->MemberCount(), _clan->Capacity));
    _textNotice->SetText(_clan->Intro.empty() ? _("부족 소개글이 없습니다") : EscapeMarkup(_clan->Intro));

    const ClanSystem& system = *ClanSystem::Instance();
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // Without a tribe: report, and join unless hidden by the caller. In another tribe: report, and
    // ally if the player's role id there is 0. On the own tribe's card: nothing, so the row
    // disappears.
    bool join = false, ally = false, report = true;
    if (const auto& own = system.PlayerClan()) {
        // Nothing to do towards the player's own tribe.
        report = own->Id != _clan->Id;
        // The local player's data must name the same tribe as the clan system, so that the role id
        // is not read against a different tribe.
        ally = report && local && local->Clan.ClanId == own->Id && local->Clan.RoleId == 0;
    } else {
        join = !_hideJoin;
    }
    _joinButton->GetNode()->SetActive(join);
    _joinButton->SetText(_isWaitingClan ? _("가입 대기") : _("가입 신청"));
    _joinButton->SetDisabled(_isWaitingClan);
    _allyButton->GetNode()->SetActive(ally);
    _reportButton->GetNode()->SetActive(report);
    _buttons->SetActive(join || ally || report);
    // The row closes up over the buttons that are hidden.
    if (auto* row = _buttons->Get<RectLayoutComponent>()) row->UpdateLayout();
}

// Relies on FillData having switched the row on or off. With a default height of 400 and a row of
// 60, a card without buttons becomes 340 high.
void ClanInfoPopup::UpdateLayout() {
    Widget().SetDimensions(Widget().Width(),
                           _buttons->IsActiveSelf() ? _defaultHeight : _defaultHeight - _buttonsHeight);
    UIUtility::UpdateAnchors(GetNode());
}

void ClanInfoPopup::OnClanInfoUpdated() {
    if (!GetNode()->IsActive() || !_clan) return;
    // Hands the same tribe in again because the pending application may have changed, and with it
    // the join button's text and state.
    SetForClan(_clan, _hideJoin);
    Refresh();
}

void ClanInfoPopup::OnJoin() {
    if (!_clan) return;
    if (_isWaitingClan) return UIManager::SystemMsg(_("가입 대기 중입니다."), ClanSystem::MessageSeconds);
    // The checks and the question are ClanGroup's; the call is static and needs no open tribe
    // screen.
    ClanGroup::JoinClan(_clan);
}

void ClanInfoPopup::OnReport() {
    if (!_clan) return;
    auto* popup = PopupGroup::Take<SendReportPopup>();
    if (!popup) return;
    popup->SetForClan(*_clan);
    popup->Show();
}

void ClanInfoPopup::OnSuggestAlly() {
    if (!_clan) return;
    // The popup goes away first, as SuggestAlly may open the tribe screen and then shows its
    // question.
    Hide();
    ClanGroup::SuggestAlly(_clan->Id);
}

} // namespace Tarvish::UI
