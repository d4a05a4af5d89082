// A chunk with lit ground, models for all its natural objects, and no grass.
#pragma once

#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

class TerrainChunk_PC : public TerrainChunkBase {
    COMPONENT(TerrainChunk_PC, TerrainChunkBase)
public:
    /// The model that stands for a sprite of that collection; empty for a collection outside "Sprite/".
    static std::string GetHqPrefabPath(std::string_view collectionPath, std::string_view spriteName);

private:
    void InitTerrainMesh(Mesh& mesh) override;
    void AssignGround(Material& material, int slot, Shared::Region::Biome biome) override;
    void AssignMask(Material& material) override;
    void AddNaturalFromSpriteName(const BiomeSpriteInfo& info, const std::string& name, Point2 tile) override;
};

} // namespace Tarvish
