// A passenger of the prologue walks to a place and settles there, such as the child going back to her seat; begun as
// a player walks in or by the message "BeginEvent", then a finishing step for whatever comes next.
#pragma once

#include "engine/scene/Routine.h"
#include "prologue/script/ScriptMessage.h"
#include "prologue/triggers/TriggerOnce.h"

#include <string>

namespace Tarvish {

class CostumeActorBehavior;

class TriggerActing : public TriggerOnce, public IScriptMessageReceiver {
    COMPONENT(TriggerActing, TriggerOnce)
public:
    void BeginEvent();
    bool ReceiveScriptMessage(std::string_view name) override;
    /// Snaps the actor's heading toward the place.
    void RotateToPosition(Vector3 position);
    bool IsWalking() const { return _walk.IsRunning(); }

private:
    bool TriggerEntered(Collider& other) override;
    Routine Walk();
    CostumeActorBehavior* Actor() const;

    /// Closer than this, the actor has arrived.
    static constexpr float ArrivalDistance = 10;

    Ref<Node> _actor;
    std::string _walkMotion;
    std::string _afterWalkMotion;
    float _moveSpeed = 200;
    Vector3 _moveDestPosition{0.0f};
    float _destYaw = 0;
    Ref<Node> _onFinishListener;
    std::string _onFinishCmd;
    RoutineHandle _walk;
};

namespace PrologueTriggers {

/// Wakes the listener when it sleeps and sends it the command, when either is given.
void Finish(Node* listener, const std::string& command);

} // namespace PrologueTriggers
} // namespace Tarvish
