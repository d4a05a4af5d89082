/*
 * Turns crossings of a node's colliders into story events. Listen hooks both directions up in
 * OnAwake; TriggerOnce then filters each crossing by its flags and Counts before a subclass's
 * TriggerEntered or TriggerExited acts. The train cover trigger listens directly instead, so it
 * keeps no such flags.
 */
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

using PrologueVolumes::IsPlayer;
using PrologueVolumes::Listen;

bool PrologueVolumes::IsPlayer(const Collider* other) {
    // The collider may sit on a child of the character, hence the search through the parents.
    const auto* player = other ? other->GetNode()->GetInParents<PlayerBehavior>() : nullptr;
    return player && !player->IsPreview;
}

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
    // A handler that returns false leaves the flag unset, so the next entry tries again. Entering
    // and leaving have separate flags, and neither uses up the other.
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
        // Looked up at each crossing, not once in OnAwake, so the manager may appear later.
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
