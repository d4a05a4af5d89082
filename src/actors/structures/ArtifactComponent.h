// One part of a structure's behaviour.
#pragma once

#include "actors/structures/Artifact.h"

namespace Tarvish {

namespace Messages {
struct ArtifactDisplay;
}

// TODO(structures): the other hooks; these are the ones that roads use.
class ArtifactComponent : public Owner {
public:
    Ref<Tarvish::Artifact> Artifact;

    virtual ~ArtifactComponent() = default;

    virtual Tarvish::Artifact::Interaction InteractionType() const { return Tarvish::Artifact::Interaction::Normal; }
    virtual std::string ContextIcon() const { return {}; }
    virtual bool IsIgnoreWaterDepth() const { return false; }

    /// True when it has seen to the structure's look itself.
    virtual bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) { return false; }
    virtual void ArtifactPlaced() {}
    virtual void OnRemoved() {}
};

} // namespace Tarvish
