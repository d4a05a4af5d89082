/*
 * Passes the local player's crossings of a zone's colliders on to the building above it in the
 * node tree, as bits set on entry and cleared on exit. The building is looked up at each crossing,
 * and where there is none the crossing is dropped.
 */
#include "actors/structures/modular/EnterableTrigger.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Tarvish {

DEFINE_COMPONENT(EnterableTrigger, _type);

void EnterableTrigger::OnAwake() {
    for (Collider* trigger : GetNode()->GetAll<Collider>()) {
        trigger->Entered.Add(this, &EnterableTrigger::OnEntered);
        trigger->Exited.Add(this, &EnterableTrigger::OnExited);
    }
}

bool EnterableTrigger::CanBeTriggered(const Collider* other) {
    // The collider may belong to a part of the player, so the player is sought among its parents.
    const PlayerBehavior* player = other ? other->GetNode()->GetInParents<PlayerBehavior>() : nullptr;
    return player && player->IsLocalPlayer();
}

EnterableArtifact* EnterableTrigger::GetEnterable() const {
    const Artifact* artifact = GetNode()->GetInParents<Artifact>();
    return artifact ? artifact->GetArtifactComponent<EnterableArtifact>() : nullptr;
}

void EnterableTrigger::OnEntered(Collider* other) {
    if (!CanBeTriggered(other)) return;
    if (EnterableArtifact* part = GetEnterable()) part->OnTriggerEnter(_type);
}

void EnterableTrigger::OnExited(Collider* other) {
    if (!CanBeTriggered(other)) return;
    if (EnterableArtifact* part = GetEnterable()) part->OnTriggerExit(_type);
}

} // namespace Tarvish
