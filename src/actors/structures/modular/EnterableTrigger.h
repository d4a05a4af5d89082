// A zone of a building's model that the local player's stepping into changes, such as a porch under the roof that
// does not count as inside. Its node carries a trigger collider; the bits go to the building's enterable part.
#pragma once

#include "actors/structures/modular/EnterableArtifact.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class Collider;

class EnterableTrigger : public Component {
    COMPONENT(EnterableTrigger, Component)
public:
    /// Whether the collider is the local player's.
    static bool CanBeTriggered(const Collider* other);
    /// The enterable part of the building that holds the trigger, or none.
    EnterableArtifact* GetEnterable() const;

private:
    void OnAwake() override;
    void OnEntered(Collider* other);
    void OnExited(Collider* other);

    EnterableArtifact::TriggerFlag _type = EnterableArtifact::TriggerFlag::NotInside;
};

} // namespace Tarvish
