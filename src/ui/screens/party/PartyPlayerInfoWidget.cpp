/*
 * Shows one party member in a slot of the party screen, with a model of their character, or an
 * empty place. Set binds a member and draws everything; OnUpdate then polls life, stamina, offline
 * state and death, and PlayerInfoUpdated redraws names and model. Buttons do not act on the party
 * here but raise events with the member's id for the screen to handle. The life state is kept in
 * _isAlive, which drives the model's rotation, pose and dragging.
 */
#include "ui/screens/party/PartyPlayerInfoWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "core/text/L10N.h"
#include "logic/party/Member.h"
#include "logic/party/PartySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PartyPlayerInfoWidget, _button, _info, _wait, _kickButton, _offline, _upper, _loadingRing, _empty,
                 _contents, _action, _bottom, _deadBg, _playerName, _levelAndFreq, _clandAndRegion, _gauge, _life,
                 _stamina, _preview, _actionButton);

using L10N::T::_;

namespace {

constexpr float OfflineGaugeAlpha = 0.4f;
constexpr float MessageSeconds = 3;
constexpr float PreviewCameraAngle = 35;
constexpr float AliveYaw = 180;

/// A fallen figure lies turned to the camera's side. The figure falls on its back, so it faces the camera as it falls
/// and lies with its head at the top of the picture; turned away, it would lie head down and read as upside down.
float DeadYaw(bool male) {
    // Gives 225 degrees for a male figure and 180, the same as alive, for a female one.
    return AliveYaw + (male ? 45 : 0);
}

} // namespace

void PartyPlayerInfoWidget::OnStart() {
    _kickButton->Clicked.Add(this, [this] { Kicked.Raise(EntityId()); });
    _upper->Clicked.Add(this, [this] {
        // An empty slot has no id and opens no popup.
        if (!EntityId().empty()) PlayerInfoPopup::RequestShow(EntityId());
    });
    // A disabled button must still report clicks, so that OnAction can tell a member who is not
    // the leader why nothing happens.
    _actionButton->CanClickWhenDisabled = true;
    _actionButton->Clicked.Add(this, &PartyPlayerInfoWidget::OnAction);
    _button->Clicked.Add(this, [this] { Clicked.Raise(*this); });
}

std::string PartyPlayerInfoWidget::EntityId() const {
    return _member ? _member->EntityId : std::string();
}

void PartyPlayerInfoWidget::Set(MemberPtr member) {
    // Unsubscribing comes before the member is replaced, while the old one can still be reached.
    // It also prevents a double handler when the same member is set again.
    if (_member) _member->PlayerInfoUpdated.RemoveAll(this);
    _member = std::move(member);
    // Must be settled before UpdatePlayerInfo, which picks the model's rotation from it. No member
    // counts as not alive.
    _isAlive = _member && _member->IsAlive();
    // A fallen member's figure lies as it fell.
    _preview->TurnsByDrag = _isAlive;
    if (!_member) return SetEmpty();
    _member->PlayerInfoUpdated.Add(this, &PartyPlayerInfoWidget::UpdatePlayerInfo);
    _empty->SetActive(false);
    _contents->SetActive(true);
    UpdateOffline();
    UpdateActivation();
    UpdatePlayerInfo(_member->PlayerInfo);
}

void PartyPlayerInfoWidget::SetEmpty() {
    // The empty place shows only to the leader, the one whose tap on it invites.
    _empty->SetActive(PartySystem::Instance()->IsLeader());
    _contents->SetActive(false);
    // OnUpdate returns early without a member, so a background left by a fallen one has to be
    // hidden here.
    _deadBg->SetActive(false);
    _preview->Clear();
}

void PartyPlayerInfoWidget::ToggleElectLeader(bool electLeader) {
    // Kept even for an empty slot; UpdateActivation reads it when a member is set later.
    _electLeader = electLeader;
    if (_member) UpdateActivation();
}

void PartyPlayerInfoWidget::UpdateActivation() {
    const bool accepted = _member->IsAccepted;
    _gauge->SetActive(accepted);
    _bottom->SetActive(accepted);
    _wait->SetActive(!accepted);
    ActionMode mode = ActionMode::None;
    // An unanswered invitation outranks elect mode, so an invited player always offers cancelling
    // and cannot be elected. An accepted member who is not the leader offers election only in that
    // mode, and the leader's own slot offers nothing.
    if (!_member->IsLeader && !accepted)
        mode = ActionMode::CancelInvitaion;
    else if (!_member->IsLeader && _electLeader)
        mode = ActionMode::ElectLeader;
    const bool leads = PartySystem::Instance()->IsLeader();
    // Removing someone takes two forms: kicking for those who accepted, cancelling the invitation
    // for those who have not.
    _kickButton->GetNode()->SetActive(accepted && !_member->IsLeader && leads);
    SetActionMode(leads, mode);
}

void PartyPlayerInfoWidget::SetActionMode(bool hasAuth, ActionMode mode) {
    _mode = mode;
    _action->SetActive(mode != ActionMode::None);
    const bool elect = mode == ActionMode::ElectLeader;
    _actionButton->SetText(elect ? _("파티장 위임") : _("초대 취소"));
    _actionButton->SetStyle(elect ? PresetButton::Style::Solid : PresetButton::Style::Border);
    // Members without the lead still see the button, but disabled; OnAction answers their click
    // with a message.
    _actionButton->SetDisabled(!hasAuth);
}

void PartyPlayerInfoWidget::OnAction() {
    if (_actionButton->IsDisabled()) return UIManager::SystemMsg(_("파티장만 이용가능한 기능입니다."), MessageSeconds);
    // Sends the mode stored by SetActionMode, so the event matches the label the button shows.
    ButtonClicked.Raise(EntityId(), _mode);
}

void PartyPlayerInfoWidget::UpdateOffline() {
    const bool offline = _member->IsOffline();
    _offline->SetActive(offline);
    // Set in both cases, because OnUpdate calls this every frame and the gauge must return to full
    // opacity when the member comes back.
    if (auto* rect = _gauge->Get<UIRect>()) rect->SetAlpha(offline ? OfflineGaugeAlpha : 1);
}

void PartyPlayerInfoWidget::UpdatePlayerInfo(const std::shared_ptr<const PlayerInfo>& info) {
    const bool valid = info && info->Valid;
    _loadingRing->SetActive(!valid);
    _info->SetActive(valid);
    if (!valid) return;
    const std::string name = EscapeMarkup(info->Name);
    _playerName->SetText(_member->IsLeader ? "[icon=crown] " + name : name);
    _levelAndFreq->SetText(L10N::T::Format("{0:lv:} | #{1:0000} [size=18]kHz", info->Level, info->Freq));
    // An island whose name has not come yet leaves its line out.
    std::string place = _member->RegionName.empty()
                            ? std::string()
                            : L10N::T::Format("[icon=icon_popup_player_island] {0}", EscapeMarkup(_member->RegionName));
    // The clan goes in front with its own line break: with both known, the clan is the first line
    // and the island the second.
    if (info->HasClan())
        place = L10N::T::Format("[icon=icon_mainhud_guild] {0}\n", EscapeMarkup(info->ClanName)) + place;
    _clandAndRegion->SetText(place);
    _preview->SetPlayerModel(info->IsMale(), info->Display,
                             {.CameraAngle = PreviewCameraAngle,
                              .Rotation = _isAlive ? AliveYaw : DeadYaw(info->IsMale()),
                              .Scale = 1,
                              .Loaded = {this, [this](Node* model) {
                                             if (auto* figure = model ? model->Get<PlayerBehavior>() : nullptr)
                                                 figure->SetAlive(_isAlive);
                                         }}});
}

void PartyPlayerInfoWidget::SetFigureAlive(bool alive) {
    Node* model = _preview->ModelObject();
    auto* figure = model ? model->Get<PlayerBehavior>() : nullptr;
    // While no model is loaded there is nothing to pose; the Loaded callback applies the current
    // state later.
    if (!figure) return;
    figure->SetAlive(alive);
    // The sex that decides the lying angle comes from the player info, so without it only the pose
    // changes.
    if (!alive && _member && _member->PlayerInfo) {
        model->SetLocalRotation(Quaternion(glm::radians(Vector3{0, DeadYaw(_member->PlayerInfo->IsMale()), 0})));
    }
}

void PartyPlayerInfoWidget::OnUpdate() {
    if (!_member) return;
    _life->SetFillAmount(_member->Life());
    _stamina->SetFillAmount(_member->Stamina());
    UpdateOffline();
    const bool alive = _member->IsAlive();
    // An invited player who has not accepted never gets the background of the fallen.
    _deadBg->SetActive(!alive && _member->IsAccepted);
    // The model is touched only when the state flips, not on every frame.
    if (alive == _isAlive) return;
    _isAlive = alive;
    _preview->TurnsByDrag = alive;
    SetFigureAlive(alive);
}

} // namespace Tarvish
