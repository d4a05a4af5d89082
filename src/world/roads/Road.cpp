/*
 * Keeps a chunk's road grid and collision grid in step with the structure. The display message
 * chooses the sprite, placement enters the cell, and removal takes it out; each finds the chunk
 * through the artifact's tile and leaves the grids alone if there is none.
 */
#include "world/roads/Road.h"

#include "core/collections/Collections.h"
#include "data/structures/ArtifactModels.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "world/roads/RoadGrid.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

bool Road::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    const Yaml::ArtifactModel& model = Yaml::ArtifactModelDict::GetOrEmpty(Collections::Get(display.Parts, "common"));
    // The first file name of the "common" part's model serves as the sprite.
    SetTargetSprite(Collections::Get(model.file_names, 0));
    return true;
}

void Road::ArtifactPlaced() {
    if (TerrainChunkBase* chunk = Chunk())
        chunk->FillRoadCollisionToGrid(chunk->FromWorldTile(Artifact->WorldTile), Artifact);
    // Enters a sprite that arrived while there was no chunk. The parameter is taken by value, so
    // passing the member itself is fine.
    SetTargetSprite(_targetSprite);
}

void Road::OnRemoved() {
    ArtifactComponent::OnRemoved();
    if (TerrainChunkBase* chunk = Chunk()) chunk->RemoveFromCollisionGrid(Artifact, false);
    SetTargetSprite({});
}

void Road::SetTargetSprite(std::string sprite) {
    // Stored even without a chunk, for ArtifactPlaced to apply later.
    _targetSprite = std::move(sprite);
    const TerrainChunkBase* chunk = Chunk();
    if (!chunk) return;
    if (_targetSprite.empty())
        chunk->GetRoadGrid()->RemoveRoad(Artifact->WorldTile);
    else
        chunk->GetRoadGrid()->AddRoad(Artifact->WorldTile, _targetSprite);
}

TerrainChunkBase* Road::Chunk() const {
    return TerrainBase::HasInstance() ? TerrainBase::Instance()->GetChunkFromTile(Artifact->WorldTile) : nullptr;
}

} // namespace Tarvish
