// The base of the prologue's story triggers: a volume that reacts to whoever walks in or out, by default only to
// players, and by default once each way.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Tarvish {

namespace PrologueVolumes {

/// A player's character, not a passenger who is dressed like one.
bool IsPlayer(const Collider* other);

/// Hears every crossing of the owner's own volumes.
template <class Owner, class OnEnter, class OnExit>
void Listen(Owner* owner, OnEnter enter, OnExit exit) {
    for (Collider* volume : owner->GetNode()->template GetAll<Collider>()) {
        volume->Entered.Add(owner, [enter](Collider* other) { enter(other); });
        volume->Exited.Add(owner, [exit](Collider* other) { exit(other); });
    }
}

} // namespace PrologueVolumes

class TriggerOnce : public Component {
    COMPONENT(TriggerOnce, Component)
public:
    /// What a collider's entering or leaving does; true when the trigger took it.
    void Enter(Collider& other);
    void Exit(Collider& other);

protected:
    void OnAwake() override;
    virtual bool TriggerEntered(Collider& other) = 0;
    virtual bool TriggerExited(Collider&) { return true; }

private:
    bool Counts(const Collider& other) const;

    bool _bDisableAfterTouched = true;
    bool _playerOnly = true;
    bool _bEntered = false;
    bool _bExited = false;
};

/// Raises a guide event when the player walks in.
class TriggerSetNextGuide : public TriggerOnce {
    COMPONENT(TriggerSetNextGuide, TriggerOnce)
private:
    bool TriggerEntered(Collider& other) override;

    std::string _nextGuideName;
};

/// A section of the train: walking in lifts its roof, walking out puts it back. Every crossing counts.
class TriggerTrainCoverController : public Component {
    COMPONENT(TriggerTrainCoverController, Component)
private:
    void OnAwake() override;

    int positionalValue = 0;
};

} // namespace Tarvish
