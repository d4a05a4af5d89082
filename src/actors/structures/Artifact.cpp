#include "actors/structures/Artifact.h"

#include "actors/structures/ArtifactComponent.h"

namespace Tarvish {

DEFINE_COMPONENT(Artifact);

Artifact::Artifact() = default;
Artifact::~Artifact() = default;

bool Artifact::IsIgnoreWaterDepth() const {
    return std::ranges::any_of(_components, &ArtifactComponent::IsIgnoreWaterDepth);
}

void Artifact::AddArtifactComponent(std::unique_ptr<ArtifactComponent> component) {
    component->Artifact = this;
    _components.push_back(std::move(component));
}

} // namespace Tarvish
