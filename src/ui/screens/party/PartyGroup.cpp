/*
 * Shows the party and turns its buttons into PartySystem calls. The screen holds no party data of
 * its own: Refresh redraws everything from PartySystem, both on opening and on MembersUpdated
 * while open. Five slot widgets are made once in OnAwake and afterwards only refilled; they report
 * clicks back through events. Leaving, kicking and handing over the lead first ask in a message
 * box, while cancelling an invitation acts at once.
 */
#include "ui/screens/party/PartyGroup.h"

#include "audio/SoundManager.h"
#include "ui/screens/search/PlayerSearchGroup.h"

#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "logic/menu/MenuSystem.h"
#include "logic/party/Member.h"
#include "logic/party/PartySystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/party/PartyPlayerInfoWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PartyGroup, _contents, _noParty, _noPartyLabel, _partyName, _partyCount, _scrollView, _makeParty,
                 _acceptParty, _rejectParty, _leaveParty, _electLeader, _showPartyHud, _inviteParty, _showPartyHudIcon,
                 _hidePartyHudIcon, _barLayout);

using L10N::T::_;

namespace {

constexpr float MessageSeconds = 3;
constexpr float TooltipSeconds = 4;
constexpr float AlarmSeconds = 1.8f;

// Dereferenced unchecked, so the PartySystem instance must exist before anything here runs.
PartySystem& Party() {
    return *PartySystem::Instance();
}

// Gives an empty string while the cached info is not valid, so a question asked then lacks the
// name. The name is escaped here because callers put it inside marked-up text.
std::string NameOf(const std::string& entityId) {
    const auto& info = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(entityId);
    return info->Valid ? EscapeMarkup(info->Name) : std::string();
}

PartyPlayerInfoWidget* Slot(NodesScrollView& slots, int index) {
    return slots.Nodes.Get<PartyPlayerInfoWidget>(index);
}

// An invitation sounds, and is told of while another screen is up; a touch opens the party.
void TellOfInvitation(const Owner& owner) {
    // The sound plays for every invitation; the notice below also needs an open screen and an
    // alarm group.
    SoundManager::PlayEvent("ui_notice_pop_up_party");
    if (!UIBase::HasOpenedUI() || !UIManager::Alarm()) return;
    UIManager::Alarm()->ShowNotify(_("<em>{0}</em>님이 파티에 초대 하셨습니다", EscapeMarkup(Party().LeaderName)),
                                   "icon_mainhud_party", true, AlarmSeconds,
                                   {&owner, [] { UIManager::Open<PartyGroup>(); }}, "InviteParty");
}

// The constant exists for its initializer, which registers the hook during static initialization,
// so invitations are announced without any PartyGroup having been created. The inner handler keeps
// a reference to the owner it is keyed to, so that owner must live as long as the subscription.
const bool hooked = ScreenHooks::Add(
    "PartyGroup", [](const Owner& owner) { Party().Invited.Add(&owner, [&owner] { TellOfInvitation(owner); }); });

} // namespace

void PartyGroup::OnAwake() {
    UIBase::OnAwake();
    // Updates are ignored while the screen is closed, because TryOpen refreshes it anyway.
    Party().MembersUpdated.Add(this, [this] {
        if (IsOpened()) Refresh();
    });
    // The slot count stays fixed from here on. That lets the handlers below be added exactly once
    // per slot, while Refresh only changes which member a slot shows.
    _scrollView->Nodes.Set(MaxPartyCount);
    for (int index = 0; index < MaxPartyCount; ++index) {
        PartyPlayerInfoWidget* slot = Slot(*_scrollView, index);
        slot->Kicked.Add(this, &PartyGroup::OnKicked);
        slot->ButtonClicked.Add(this, [this](const std::string& id, PartyPlayerInfoWidget::ActionMode mode) {
            // The mode crosses as an int because the header only forward-declares the slot class,
            // and an enum nested in such a class cannot be named there. OnSlotButton casts it
            // back.
            OnSlotButton(id, static_cast<int>(mode));
        });
        slot->Clicked.Add(this, [](PartyPlayerInfoWidget& clicked) {
            // Only an empty slot invites, and only for the leader; a tap on a taken slot does
            // nothing here.
            if (Party().IsLeader() && clicked.EntityId().empty()) InviteParty();
        });
    }
    _makeParty->Clicked.Add(this, [] {
        SoundManager::PlayEvent("ui_party_create");
        Party().MakeParty();
    });
    _leaveParty->Clicked.Add(this, &PartyGroup::OnLeave);
    _acceptParty->Clicked.Add(this, [] { Party().JoinIntoParty(); });
    _rejectParty->Clicked.Add(this, [] { Party().RejectPartyInvitation(); });
    _electLeader->Clicked.Add(this, &PartyGroup::ToggleElectLeader);
    _showPartyHud->Clicked.Add(this, &PartyGroup::ToggleShowPartyHud);
    _inviteParty->Clicked.Add(this, [] { InviteParty(); });
    ShowHudButtonLook();
}

bool PartyGroup::TryOpen() {
    if (!UIBase::TryOpen()) {
        // A player in a party may look at it even where the menu is closed.
        if (Party().NotInParty()) return false;
        SetChildrenActive(true);
    }
    // Refresh draws at once from what PartySystem holds now; a later MembersUpdated draws again.
    Party().GetParty();
    Refresh();
    return true;
}

// Ends in one of three states: closed with a message when the menu is disabled and there is no
// party, the pane for making a party or answering an invitation, or the member list.
void PartyGroup::Refresh() {
    // Any redraw cancels the choosing of a new leader, so a change in the members never leaves the
    // slots in that mode with an outdated list.
    _electLeader->SetSelected(false);
    auto& party = Party();
    if (!MenuSystem::Instance()->IsEnabled(MenuType::Party) && party.NotInParty()) {
        UIManager::SystemMsg(_("지금은 파티를 이용 할 수 없습니다."), MessageSeconds);
        Close();
        return;
    }
    // An open invitation takes precedence over the member list, so the accept and reject buttons
    // show even if NotInParty is false.
    if (party.NotInParty() || party.IsInvited) {
        _contents->SetActive(false);
        _noParty->SetActive(true);
        _makeParty->GetNode()->SetActive(party.NotInParty());
        _acceptParty->GetNode()->SetActive(party.IsInvited);
        _rejectParty->GetNode()->SetActive(party.IsInvited);
        _noPartyLabel->SetText(
            party.IsInvited ? _("<em>{0}</em> 님이 파티에 초대하셨습니다.\n[size=22][FFFFFF90]파티 초대에 응답하기 "
                                "전까지는 새로운 파티를 만들 수 없습니다.[/size]",
                                EscapeMarkup(party.LeaderName))
                            : _("파티를 생성하고 파티원을 초대할 수 있습니다."));
        return;
    }
    _partyName->SetText(_("<em>{0}</em>의 파티", EscapeMarkup(party.LeaderName)));
    _contents->SetActive(true);
    _noParty->SetActive(false);
    _electLeader->GetNode()->SetActive(party.IsLeader());
    _inviteParty->GetNode()->SetActive(party.IsLeader());
    // With room for five, four members still leave one place to invite into; the fifth disables
    // the button.
    _inviteParty->SetDisabled(party.MemberCount() > 4);
    // Comes after the buttons have been shown or hidden, since the layout depends on which of them
    // are active.
    if (_barLayout) _barLayout->UpdateLayout();
    bool anotherAccepted = false;
    for (int index = 0; index < MaxPartyCount; ++index) {
        PartyPlayerInfoWidget* slot = Slot(*_scrollView, index);
        // Slots beyond the last member get null and draw themselves empty: with three members,
        // indices 3 and 4.
        slot->Set(index < party.MemberCount() ? party.GetMember(index) : nullptr);
        slot->ToggleElectLeader(_electLeader->IsSelected());
        // The lead can only go to someone who has accepted and does not hold it yet. A leader with
        // one unanswered invitation leaves this false, so the elect button is disabled.
        if (index < party.MemberCount() && !party.GetMember(index)->IsLeader && party.GetMember(index)->IsAccepted)
            anotherAccepted = true;
    }
    _scrollView->ResetPosition();
    _electLeader->SetDisabled(!anotherAccepted);
    // Invited players who have yet to accept are among the members and count here too.
    _partyCount->SetText(L10N::T::Format("[E8E5DFDF]{0} / [74716A]{1}", party.MemberCount(), MaxPartyCount));
}

void PartyGroup::InviteParty() {
    // Limits how many can be picked: three members leave 5 - 3 = 2. A full party returns before
    // any sound or search.
    const int free = MaxPartyCount - Party().MemberCount();
    if (free <= 0) return;
    std::vector<std::string> members;
    for (const auto& member : Party().Members()) members.push_back(member->EntityId);
    SoundManager::PlayEvent("ui_party_invite_01");
    PlayerSearchGroup::OpenForMultiple(free, _("파티 초대"), members,
                                       {Forever(),
                                        [](const std::vector<std::string>& picked) {
                                            SoundManager::PlayEvent("ui_party_invite_02");
                                            for (const std::string& id : picked) Party().InviteIntoParty(id);
                                        }},
                                       _("초대"), PlayerInfoWidget::Visible::Clan);
}

void PartyGroup::ToggleElectLeader() {
    // The button's selected state is the record of this mode; the slots merely receive a copy of
    // it.
    const bool on = !_electLeader->IsSelected();
    _electLeader->SetSelected(on);
    for (int index = 0; index < MaxPartyCount; ++index) Slot(*_scrollView, index)->ToggleElectLeader(on);
}

void PartyGroup::ShowHudButtonLook() {
    _showPartyHud->SetIcon(PartySystem::ShowPartyHud() ? _showPartyHudIcon : _hidePartyHudIcon);
}

void PartyGroup::ToggleShowPartyHud() {
    // Read before the switch, because the tooltip describes the change: if the cards were on, it
    // says they are no longer shown.
    const bool wasOn = PartySystem::ShowPartyHud();
    Party().ShowPartyHud(!wasOn);
    ShowHudButtonLook();
    // If no tooltip is to be had, the setting and the icon have already changed and only the
    // explanation is dropped.
    if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>()) {
        tooltip->Set(wasOn ? _("HUD에 파티 슬롯을 표시하지 않습니다.") : _("HUD에 파티 슬롯을 표시합니다."), {});
        tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
        tooltip->Show(_showPartyHud->GetNode(), {}, TooltipSeconds);
    }
}

void PartyGroup::OnLeave() {
    UIManager::GetMessageBox()->Show(_("파티를 떠나시겠습니까?"), MessageBox::OnOkCancel{this, [](bool confirmed) {
                                                                                             if (confirmed)
                                                                                                 Party().LeaveParty();
                                                                                         }});
}

void PartyGroup::OnKicked(const std::string& entityId) {
    UIManager::GetMessageBox()->Show(_("<em>{0}</em>{0:-을} 파티에서 추방하시겠습니까?", NameOf(entityId)),
                                     MessageBox::OnOkCancel{this, [entityId](bool confirmed) {
                                                                if (confirmed) Party().KickMember(entityId);
                                                            }});
}

// Kicked aside, this handles what a slot's action button asks for. The question for ElectLeader
// holds its own copy of the id, and None falls through without effect.
void PartyGroup::OnSlotButton(const std::string& entityId, int mode) {
    using Mode = PartyPlayerInfoWidget::ActionMode;
    if (static_cast<Mode>(mode) == Mode::CancelInvitaion) return Party().CancelPartyInvitation(entityId);
    if (static_cast<Mode>(mode) != Mode::ElectLeader) return;
    UIManager::GetMessageBox()->Show(_("<em>{0}</em>에게 파티장을 위임하시겠습니까?", NameOf(entityId)),
                                     MessageBox::OnOkCancel{this, [entityId](bool confirmed) {
                                                                if (confirmed) Party().ElectPartyLeader(entityId);
                                                            }});
}

} // namespace Tarvish
