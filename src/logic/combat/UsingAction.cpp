/*
 * Carries one battle action or taming attempt from choice to end. Set or SetTamingAction stores
 * it, and Update moves it through the states: Prepare walks to the target and turns to it, Ready
 * sends the request and locks movement, Using waits out the action's length, and End clears it.
 * Without a target, Prepare is skipped. Clear is the common way out, whether the action finished,
 * was replaced or was given up, and it releases the movement lock.
 */
#include "logic/combat/UsingAction.h"

#include "actors/ObjectManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "core/maths/Maths.h"
#include "core/time/Times.h"
#include "logic/combat/BattleAction.h"
#include "logic/input/InputSystem.h"
#include "logic/items/ItemData.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"

#include <cmath>

namespace Tarvish::Logic::Combat {
namespace {

/// Everything but taking damage stops a taming attempt.
constexpr auto TamingInterrupts = static_cast<Logic::Timer::InterruptCondition>(-3);

void SetMoveLock(bool locked) {
    if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(locked);
}

} // namespace

UsingAction::UsingAction() = default;
UsingAction::~UsingAction() = default;

// The distance at which the target can be reached from its centre. A bound radius of 1.5 at scale
// 2 with a range of 3 gives 6; the x scale stands for the whole object, and a missing object
// counts as scale 1.
std::optional<float> UsingAction::ReachOf(const DamageableEntity& target, float range) {
    const Node* object = target.SceneObject();
    const float scale = object ? object->LocalScale().x : 1.0f;
    return ObjectManager::GetBoundRadius(target.GetEntityTypeId()) * scale + range;
}

void UsingAction::Set(const std::shared_ptr<BattleAction>& action, const DamageableEntity::Ptr& target) {
    // Ends the previous action first, so that its lock is released and its cancel event raised
    // while its own fields are still in place.
    Clear();
    _action = action;
    _tamingItem = nullptr;
    _state = State::None;
    // An action without attack info needs no target, and dropping it here lets Step go straight to
    // Ready.
    _target = action->Data.AttackInfo.empty() ? nullptr : target;
    _approach.reset();
    const float range = action->Data.Meta.UseRange;
    // An empty radius means no limit on distance: Prepare then only turns the player and never
    // walks.
    _radius = IsPresent(_target) && range > 0 ? ReachOf(*_target, range) : std::nullopt;
    if (PlayerController::HasInstance()) PlayerController::Instance()->IgnoreSimilarMoveDirection();
    _actionAlert.Set(action);
}

void UsingAction::SetTamingAction(const std::shared_ptr<const ItemData>& tamingItem,
                                  const DamageableEntity::Ptr& target) {
    // Without a target the call changes nothing, and an action already running goes on.
    if (!target) return;
    Clear();
    _action = nullptr;
    _tamingItem = tamingItem;
    _state = State::None;
    _target = target;
    _approach.reset();
    _radius = IsPresent(target) ? ReachOf(*target, TamingReach) : std::nullopt;
    if (PlayerController::HasInstance()) PlayerController::Instance()->IgnoreSimilarMoveDirection();
    _actionAlert.Set(nullptr);
}

// The state decides what listeners hear: leaving Using raises ActionCanceled, leaving End raises
// ActionFinished, and an action dropped before it was sent raises neither. A taming attempt,
// having no action, raises no event here.
void UsingAction::Clear() {
    if (HasValue()) {
        SetMoveLock(false);
        _actionAlert.Set(nullptr);
        if (_action) {
            // Kept apart, since a handler may start the next action.
            const std::shared_ptr<BattleAction> action = _action;
            const State state = _state;
            _action = nullptr;
            _tamingItem = nullptr;
            _state = State::None;
            if (state == State::Using) ActionCanceled.Raise(action);
            if (state == State::End) ActionFinished.Raise(action);
            // Leaves here because the resets below would wipe an action that a handler has just
            // set.
            return;
        }
    }
    _action = nullptr;
    _tamingItem = nullptr;
    _state = State::None;
}

// Takes as many steps as the frame allows. With the target in reach and faced, one call goes from
// None through Prepare and Ready to Using, and the fourth step stays in Using and ends the loop.
void UsingAction::Update() {
    while (HasValue()) {
        const State before = _state;
        // Only compared, never followed, since the step may release the action. A different
        // pointer afterwards means it was cleared or replaced, and the new one starts on the next
        // frame.
        const auto* action = _action.get();
        Step();
        // A frame's work ends when the state stays, or when the step asked to wait for the next frame.
        if (_state == before || _action.get() != action || _waitFrame) break;
    }
    _waitFrame = false;
    _actionAlert.Update();
}

void UsingAction::Step() {
    switch (_state) {
    case State::None: {
        PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        if (player && player->IsRiding()) {
            // The action is dropped; the player chooses it again on foot.
            if (!player->Driver || !player->Driver->IsWaitForUnmountMotionFinish)
                VehicleBase::RequestUnmountIfRiding(true, {});
            Clear();
            return;
        }
        // Tests the pointer, not IsPresent: a target whose object is gone still goes to Prepare,
        // which drops the action instead of using it without a target.
        _state = _target ? State::Prepare : State::Ready;
        return;
    }
    case State::Prepare: Prepare(); return;
    case State::Ready: Ready(); return;
    case State::Using:
        if (Time::Now() > _stateFinishTime) _state = State::End;
        return;
    case State::End: Clear(); return;
    }
}

// Runs once a frame until the player is near enough and faces the target. Distance comes first, so
// turning starts only when the walk is over.
void UsingAction::Prepare() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!IsPresent(_target) || !player || !PlayerController::HasInstance()) {
        Clear();
        return;
    }
    PlayerController& controller = *PlayerController::Instance();
    const Vector3 target = _target->GetCurrentPosition();
    const Vector3 position = player->CurrentPosition();
    const Vector3 offset = target - position;
    const float distance = glm::length(offset);
    if (_radius && distance > *_radius) {
        if (IsApproachBlocked(distance)) {
            Clear();
            return;
        }
        // Ordered anew each frame with the target's current position, so the player follows one
        // that moves.
        controller.MoveToPosition(target, {}, ArrivalDistance);
        return;
    }
    const float yaw = Maths::CalcYawWithTarget(target, position);
    const float difference = std::fabs(player->CurrentYaw() - yaw);
    // Takes the shorter way round the circle: yaws of 350 and 10 differ by 340, and the smaller of
    // 340 and 20 is 20.
    if (std::min(difference, 360 - difference) < FacingTolerance) {
        _state = State::Ready;
        const std::string motion = _action ? _action->Motion() : std::string(TamingMotion);
        if (player->CurrentAnimKeyName() == motion) {
            // The same attack again: restart its clip now, and send on the next frame.
            PlayerController::MotionUpdater().RefreshMotion({}, true, true);
            _waitFrame = true;
        }
        return;
    }
    controller.TurnToYaw(yaw, true);
}

// Tells whether the walk has stopped getting anywhere. The clock restarts only when the distance
// falls more than ApproachProgress below the closest one recorded, so jitter on the spot does not
// count, while slow progress does once it adds up. Without such a gain for longer than
// ApproachPatience the walk is given up.
bool UsingAction::IsApproachBlocked(float distance) {
    const double now = Time::Now();
    if (!_approach || distance < _approach->Closest - ApproachProgress) {
        _approach = Approach{.Closest = distance, .Since = now};
        return false;
    }
    return now - _approach->Since > ApproachPatience;
}

void UsingAction::Ready() {
    // Read before the request goes out, so the time spent on sending and on handlers counts
    // towards the action's length.
    const double start = Time::Now();
    float length = TamingLength;
    if (_action)
        length = SendBattleAction();
    else if (IsPresent(_target))
        SendTaming();
    _stateFinishTime = start + length;
    if (PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
    SetMoveLock(true);
    _state = State::Using;
}

float UsingAction::SendBattleAction() {
    // The refusal may arrive after _action has been cleared or replaced, so the handler keeps its
    // own reference to the action that was refused.
    const std::shared_ptr<BattleAction> action = _action;
    Messages::UseBattleAction request{.ActionId = action->Data.Id, .StartAt = Times::ServerNow()};
    if (IsPresent(_target)) {
        request.TargetEntityId = _target->GetEntityId();
        request.TargetTile = _target->GetTile();
    }
    // No answer comes to an action that the server takes; a refusal is heard, the wait for an answer is not.
    Connections::Frontend()
        .Send(request)
        .On<Messages::Error>(this, [this, action] { ActionRefused.Raise(action); })
        .Quiet();
    // The motion starts at once, without waiting for the server.
    if (PlayerController::HasInstance())
        PlayerController::MotionUpdater().Motion(action->Motion(), {.Time = 0, .PlaybackRate = action->PlaybackRate()});
    UsedAction.Raise(action, _target);
    return action->Data.Meta.ActionLength;
}

// Shows the progress before the server has answered: the timer starts with a provisional length
// based on the ping, and the reply's Duration replaces it. In the Rest handler the timer is
// stopped and _tamingBeginAt goes back to 0. Both the target and the taming item must be there.
void UsingAction::SendTaming() {
    Logic::Timer::PredictTimer& timer = TamingTimer();
    timer.Play(Connections::Frontend().Ping() + 10);
    if (PlayerController::HasInstance())
        PlayerController::Instance()->RotateToPosition(_target->GetCurrentPosition(), true);
    timer.SetMotion(std::string(TamingMotion));
    if (auto* gauge = Logic::Timer::Timer::Play<IconProgressGauge>(timer.GetTimer())) gauge->AddIcon(_tamingItem->Icon);
    _tamingBeginAt = Times::ServerNow();
    Connections::Frontend()
        .Send(Messages::UseTamingAction{.EntityId = _target->GetEntityId(), .ToolItemId = _tamingItem->Id})
        .On<Messages::Timer>(this, [this](const Messages::Timer& reply) { TamingTimer().Play(reply.Duration); })
        .Rest(this, [this] {
            TamingTimer().Stop(true);
            _tamingBeginAt = 0;
        });
}

// Made at the first taming and reused afterwards, so it keeps the player id that was set at that
// moment.
Logic::Timer::PredictTimer& UsingAction::TamingTimer() {
    if (!_tamingTimer) {
        _tamingTimer = std::make_unique<Logic::Timer::PredictTimer>(GameManager::PlayerId, "Taming");
        _tamingTimer->Condition = TamingInterrupts;
    }
    return *_tamingTimer;
}

bool UsingAction::IsTamingTimerRunning() const {
    // Before the first taming there is no timer, and asking does not create one.
    return _tamingTimer && !_tamingTimer->GetTimer()->IsStop;
}

} // namespace Tarvish::Logic::Combat
