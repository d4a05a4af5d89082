#include "prologue/triggers/TriggerOnce.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/PrologueTrainManager.h"

namespace Tarvish {

DEFINE_COMPONENT(TriggerOnce, _bDisableAfterTouched, _playerOnly);
DEFINE_COMPONENT(TriggerSetNextGuide, _nextGuideName);
DEFINE_COMPONENT(TriggerTrainCoverController, positionalValue);

namespace {

/// A player's character, not a passenger who is dressed like one.
bool IsPlayer(const Collider* other) {
    const auto* player = other ? other->GetNode()->GetInParents<PlayerBehavior>() : nullptr;
    return player && !player->IsPreview;
}

template <class Owner, class OnEnter, class OnExit>
void Listen(Owner* owner, OnEnter enter, OnExit exit) {
    for (Collider* volume : owner->GetNode()->template GetAll<Collider>()) {
        volume->Entered.Add(owner, [enter](Collider* other) { enter(other); });
        volume->Exited.Add(owner, [exit](Collider* other) { exit(other); });
    }
}

} // namespace

void TriggerOnce::OnAwake() {
    Listen(
        this,
        [this](Collider* other) {
            if (other) Enter(*other);
        },
        [this](Collider* other) {
            if (other) Exit(*other);
        });
}

bool TriggerOnce::Counts(const Collider& other) const {
    return !_playerOnly || IsPlayer(&other);
}

void TriggerOnce::Enter(Collider& other) {
    if ((_bDisableAfterTouched && _bEntered) || !Counts(other)) return;
    if (TriggerEntered(other)) _bEntered = true;
}

void TriggerOnce::Exit(Collider& other) {
    if ((_bDisableAfterTouched && _bExited) || !Counts(other)) return;
    if (TriggerExited(other)) _bExited = true;
}

bool TriggerSetNextGuide::TriggerEntered(Collider&) {
    PrologueGuideSystem::Instance()->SetNextGuide(_nextGuideName);
    return true;
}

void TriggerTrainCoverController::OnAwake() {
    const auto train = [] {
        return PrologueTrainManager::HasInstance() ? PrologueTrainManager::Instance().Get() : nullptr;
    };
    Listen(
        this,
        [this, train](Collider* other) {
            if (IsPlayer(other) && train()) train()->SetTrainShow(positionalValue);
        },
        [this, train](Collider* other) {
            if (IsPlayer(other) && train()) train()->SetTrainCover(positionalValue);
        });
}

} // namespace Tarvish
