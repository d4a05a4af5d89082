/*
 * Runs the revival of a fallen player, on the rescuer's side and on that of everyone who sees it.
 * An interaction chooses the target, the next update walks the local player there, and arrival
 * sends the run state. Motions and flags change only when a state comes back through OnRelayed,
 * for the local rescuer as well. _target is the body the local player is reviving, while _rescuers
 * maps each body under resuscitation to its rescuer. A finished attempt goes through CPRResult, a
 * broken one through Interrupt.
 */
#include "logic/combat/CPRSystem.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "net/messages/players/Revival.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(CPRSystem);

namespace {

// These travel as text in the message and are compared in OnRelayed, which ignores a state spelt
// in another way.
constexpr const char* Run = "Run";
constexpr const char* Interrupted = "Interrupt";
constexpr const char* End = "End";
constexpr float ArrivalDistance = 10;

} // namespace

void CPRSystem::OnAwake() {
    Network::Connection& frontend = Connections::Frontend();
    frontend.RegisterRelayHandler<Messages::PlayerCPR>(
        this, [this](const Messages::PlayerCPR& state, float) { OnRelayed(state); });
    frontend.On<Messages::ResurrectionReady>(this, &CPRSystem::OnResurrectionReady);
    GameManager::Instance()->MainSceneLoaded.Add(this, &CPRSystem::OnMainSceneLoaded);
}

void CPRSystem::OnStart() {
    InteractionSystem::Instance()->AddInteractionHandler(
        InteractionData::Interaction::Resurrect,
        {this, [this](InteractionObject* target) {
             if (auto* player = target ? target->GetTargetComponent<PlayerBehavior>() : nullptr) ReadyCPR(*player);
         }});
}

// Moving, being hurt or dying breaks off the local player's attempt. These pass false, so the
// motion is not refreshed on top of the one that the event itself brings.
void CPRSystem::OnMainSceneLoaded() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Add(this, [this] { Interrupt(false); });
    if (PlayerBehavior* local = PlayerBehavior::LocalPlayer()) {
        local->TakenDamage.Add(this, [this] { Interrupt(false); });
        local->Died.Add(this, [this] { Interrupt(false); });
    }
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerDisappeared.Add(this, &CPRSystem::OnPlayerDisappeared);
}

void CPRSystem::OnPlayerDisappeared(PlayerBehavior* gone) {
    if (!gone) return;
    // Here the one being revived has gone; the loop below handles a rescuer who has.
    if (_target && _target.Get() == gone) Interrupt(true);
    // A rescuer who goes sends no end: the bodies it was reviving would lie under resuscitation for good.
    for (auto it = _rescuers.begin(); it != _rescuers.end();) {
        PlayerBehavior* body =
            PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(it->first) : nullptr;
        if (it->second == gone->EntityId && body) {
            EndResuscitation(*body);
            // Erasing yields the next entry, so the iterator advances only in the other branch.
            it = _rescuers.erase(it);
        } else {
            ++it;
        }
    }
}

// Only a body still dead gets the stop motion; one already revived keeps its own, and just the
// flag is cleared.
void CPRSystem::EndResuscitation(PlayerBehavior& body) {
    if (!body.IsAlive()) body.PlayMotionForcely("Barehand_CPR_Stop", 1, false);
    body.IsReceivingCPR = false;
}

// Only notes whom to revive and where to stand; OnUpdate starts the walk. A living player, or one
// already being revived, is refused.
void CPRSystem::ReadyCPR(PlayerBehavior& target) {
    if (target.IsReceivingCPR || target.IsAlive()) return;
    _target = &target;
    _position = target.GetSidePos(true, 1);
}

void CPRSystem::OnUpdate() {
    PlayerBehavior* target = _target.Get();
    if (!target) return;
    // A zero position means that no walk is due. Clearing it after the order makes the walk start
    // once rather than on every frame, and until a controller exists the position is kept.
    if (_position != Vector3{} && PlayerController::HasInstance()) {
        PlayerController::Instance()->MoveToPosition(_position, {this, [this] { Arrived(); }}, ArrivalDistance);
        _position = {};
    }
    // The target came back to life while its resuscitation was still running, so the attempt has
    // nothing left to do.
    if (target->IsReceivingCPR && target->IsAlive()) Interrupt(true);
}

void CPRSystem::Arrived() {
    // The target may have vanished during the walk, and then nothing is sent.
    if (const PlayerBehavior* target = _target.Get()) SendState(target->EntityId, Run);
}

void CPRSystem::SendState(const std::string& targetId, const std::string& state) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    Connections::Frontend().Send(
        Messages::PlayerCPR{
            .SentAt = 0, .RescuerId = local ? local->EntityId : "", .TargetId = targetId, .State = state},
        true);
}

// Applies a relayed state to the body. It is dropped unless both players are known to this client.
void CPRSystem::OnRelayed(const Messages::PlayerCPR& state) {
    if (!PlayerManager::HasInstance()) return;
    PlayerBehavior* rescuer = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(state.RescuerId);
    PlayerBehavior* target = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(state.TargetId);
    if (!rescuer || !target) return;
    if (state.State == Run) {
        // The first rescuer wins: if A's run for body B is stored, a later run from C returns here
        // and leaves B mapped to A.
        if (target->IsReceivingCPR || target->IsAlive()) return;
        if (target->IsLocalPlayer() && UIManager::Alarm())
            UIManager::Alarm()->ShowNotify(
                L10N::T::_("<{0}>님이 당신을 구조하려고 합니다.", EscapeMarkup(rescuer->PlayerName)), "act_Resurrect",
                true, NotifySeconds);
        target->IsReceivingCPR = true;
        // Remembered so that OnPlayerDisappeared can end the resuscitation if this rescuer leaves.
        _rescuers[target->EntityId] = rescuer->EntityId;
        target->PlayMotionForcely("Barehand_CPR_Dead", 1, false);
        if (rescuer->IsLocalPlayer()) {
            // Set again because an Interrupt between sending and this relay may have cleared it.
            _target = target;
            if (PlayerController::HasInstance()) PlayerController::Instance()->PrepareCPR(*target);
            CPRStarted.Raise();
        }
    } else if (state.State == Interrupted || state.State == End) {
        EndResuscitation(*target);
        _rescuers.erase(target->EntityId);
    }
}

// Also runs when nobody is being revived, as on ordinary movement: then no message goes out, yet
// CPRInterrupted is still raised. The target must be read before it is cleared, since the message
// needs its id.
void CPRSystem::Interrupt(bool refreshMotion) {
    if (const PlayerBehavior* target = _target.Get()) SendState(target->EntityId, Interrupted);
    _target = nullptr;
    if (refreshMotion && PlayerController::HasInstance()) PlayerController::MotionUpdater().RefreshMotion();
    CPRInterrupted.Raise();
}

// Closes a completed attempt: the score goes to the server first, then the end state that makes
// clients stop the resuscitation. Without a target only the motion is refreshed.
void CPRSystem::CPRResult(float score) {
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().RefreshMotion();
    if (const PlayerBehavior* target = _target.Get()) {
        Connections::Frontend().Send(Messages::Resurrect{.EntityId = target->EntityId, .Score = score}, true);
        SendState(target->EntityId, End);
    }
    _target = nullptr;
}

void CPRSystem::ConfirmResurrection(const std::string& helperEntityId) {
    Connections::Frontend().Send(Messages::ConfirmResurrection{.HelperEntityId = helperEntityId}, true);
}

// Asks the fallen local player whether to accept the revival. The helper's name has to be fetched
// first, so the id and deadline are copied for an answer that may come after the message is gone.
void CPRSystem::OnResurrectionReady(const Messages::ResurrectionReady& ready) {
    const std::string helper = ready.HelperEntityId;
    const double validUntil = ready.ValidUntil;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        helper, {this, [helper, validUntil](const PlayerInfoManager::Info& info) {
                     const double hideAt = Times::UnixTimeToOmrekTime(validUntil);
                     // The deadline is converted to the clock that Time::Now() reads. If it passed
                     // while the name was being fetched, no box appears.
                     if (hideAt <= Time::Now()) return;
                     // A helper whose info is missing or empty still gets a question, worded
                     // without a name.
                     const std::string text = !info || info->EntityId.empty()
                                                  ? L10N::T::_("누군가가 당신을 일으켜 세웁니다.\n부활하시겠습니까?")
                                                  : L10N::T::_("{0}님이 당신을 일으켜 세웁니다.\n부활하시겠습니까?",
                                                               EscapeMarkup(info->Name));
                     MessageBox* box = UIManager::GetMessageBox();
                     if (!box) return;
                     box->Show(text, MessageBox::OnOkCancel{Forever(), [helper](bool confirmed) {
                                                                if (confirmed) ConfirmResurrection(helper);
                                                            }});
                     // Takes the question away at the deadline if the player has not answered.
                     box->SetHideTimer(hideAt);
                 }});
}

} // namespace Tarvish
