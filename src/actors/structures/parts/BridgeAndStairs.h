// A bridge, which one crosses dry once it is finished and takes away from the context bar, and stairs, which make a
// structure two storeys tall.
#pragma once

#include "actors/structures/ArtifactComponent.h"

namespace Tarvish {

class Bridge : public ArtifactComponent {
public:
    Tarvish::Artifact::Interaction InteractionType() const override { return Tarvish::Artifact::Interaction::Context; }
    std::string ContextIcon() const override { return "act_remove_road"; }
    bool IsIgnoreWaterDepth() const override { return Artifact->BuildCompleted(); }
};

class Stairs : public ArtifactComponent {
public:
    int Height() const override { return 2; }
};

} // namespace Tarvish
