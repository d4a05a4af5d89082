// Makes a structure a piece of road: it has no model, but a cell in its chunk's road grid.
#pragma once

#include "actors/structures/ArtifactComponent.h"

namespace Tarvish {

class TerrainChunkBase;

class Road : public ArtifactComponent {
public:
    Tarvish::Artifact::Interaction InteractionType() const override { return Tarvish::Artifact::Interaction::Context; }
    std::string ContextIcon() const override { return "act_remove_road"; }

    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    void ArtifactPlaced() override;
    void OnRemoved() override;

    /// The kind of road; empty for none.
    void SetTargetSprite(std::string sprite);

private:
    TerrainChunkBase* Chunk() const;

    std::string _targetSprite;
};

} // namespace Tarvish
