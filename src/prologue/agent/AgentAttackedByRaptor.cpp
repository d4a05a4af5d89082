/*
 * Plays a timed scene as soon as the component starts. Play drives the door, the player's state
 * and the guide one after another, while TakeAgent, started from it, moves this node away on its
 * own clock. The two do not wait for each other, so their delays have to be tuned together.
 */
#include "prologue/agent/AgentAttackedByRaptor.h"

#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/messages/players/Movement.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/script/Glide.h"
#include "prologue/triggers/TriggerActions.h"

namespace Tarvish {

DEFINE_COMPONENT(AgentAttackedByRaptor, _beforeAttackedDelay, _doorDelayBegin, _doorOpeningDelay, _getAxeMsgDelay,
                 _targetDoorName, _motionName, _takenTo);

namespace {

/// How fast a frightened player goes.
constexpr int ScaredMoveSpeed = 250;
/// The agent is pulled away a moment after the door has opened.
constexpr float TakenAfter = 1;
constexpr float TakenSeconds = 0.8f;

} // namespace

void AgentAttackedByRaptor::OnStart() {
    StartRoutine(Play());
}

// With the default delays the door opens 2.5 seconds after the start and closes at 11.5, and the
// guide moves on at 13.5. If the trigger group or the door is not found, the scene keeps the same
// timing without a door.
Routine AgentAttackedByRaptor::Play() {
    if (Node* triggers = PrologueManager::Instance()->TriggersGroup()) {
        if (Node* door = QUtility::FindObjectByName(triggers, _targetDoorName, Inactive::Include))
            _targetDoor = door->Get<TriggerDoorController>();
    }
    if (PrologueTunnelController::HasInstance()) PrologueTunnelController::Instance()->TransitionBgm();
    co_await Seconds(_beforeAttackedDelay);
    co_await Seconds(_doorDelayBegin);

    if (_targetDoor) _targetDoor->DoorOpen();
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->ChangeWeaponType(WeaponFramework::SCARED);
    // Both speeds get the same value, so entering battle does not make the frightened player
    // faster.
    Connections::Frontend().PushPacket(Messages::SetBaseMoveSpeed{
        .EntityId = GameManager::PlayerId, .NormalSpeed = ScaredMoveSpeed, .BattleSpeed = ScaredMoveSpeed});
    // Started, not awaited, so that the agent leaves while the door stands open. The delay and the
    // glide take 1.8 seconds together, which must stay below _doorOpeningDelay.
    StartRoutine(TakeAgent(TakenAfter));
    co_await Seconds(_doorOpeningDelay);

    if (_targetDoor) _targetDoor->DoorClose();
    co_await Seconds(_getAxeMsgDelay);
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::GetAxe);
}

Routine AgentAttackedByRaptor::TakeAgent(float seconds) {
    co_await Seconds(seconds);
    co_await Glide::To(GetNode(), _takenTo, TakenSeconds, Glide::Ease::InOut);
}

void AgentAttackedByRaptor::ShowObject(const std::string& name) {
    // The search includes inactive nodes, since the one to be shown is usually hidden. A name that
    // is not found does nothing.
    if (Node* found = QUtility::FindObjectByName(GetNode(), name, Inactive::Include)) found->SetActive(true);
}

void AgentAttackedByRaptor::HideObject(const std::string& name) {
    if (Node* found = QUtility::FindObjectByName(GetNode(), name, Inactive::Include)) found->SetActive(false);
}

} // namespace Tarvish
