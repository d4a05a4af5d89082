// A chunk whose natural objects and grass are pooled sprites.
#pragma once

#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

class SpritePool;

class TerrainChunk_Mobile : public TerrainChunkBase {
    COMPONENT(TerrainChunk_Mobile, TerrainChunkBase)
public:
    void Init(WaterChunk* ocean, WaterChunk* lake, WaterChunk* river) override;
    void RemoveGrass(Point2 tile) override;
    void ReloadGrass() override;
    void HideWorldSpritePool() override;
    void RestoreWorldSpritePoolVisibility() override;

    /// The size, turn, offset and brightness that a sprite of this chunk tile takes; a field's crop takes them too.
    void SetSpriteTransformParams(Sprite& sprite, Point2 tile, int entityType) const;

private:
    void InitTerrainMesh(Mesh& mesh) override;
    void AssignGround(Material& material, int slot, Shared::Region::Biome biome) override;
    void AssignMask(Material& material) override;
    void AddNaturalFromSpriteName(const BiomeSpriteInfo& info, const std::string& name, Point2 tile) override;
    void ReleaseSprites() override;
    void OnNaturalsLoaded() override;
    Routine LoadGrass() override;
    void FillShrubCollisionToGrid(Point2 tile, NaturalObject* natural) override;

    SpritePool* InitSpritePool(const char* name, bool selectable);
    /// A pool hidden while it held nothing, or by the dance, shows again for the sprite it gives.
    Sprite* AllocSpriteFromPool(bool grassLike);
    Sprite* AddNaturalSprite(const BiomeSpriteInfo& info, const std::string& name, Point2 tile);
    void SetFirefly(Node& node, Point2 tile) const;
    void AddGrass(Point2 tile);

    /// Grass and puddles, and everything that can be picked.
    Ref<SpritePool> _grassSpritePool, _worldSpritePool;
    /// Whether the natural sprites showed before the dance hid them; a second hiding keeps what the first saw.
    bool _oldWorldSpritePoolVisibility = true;
    bool _worldSpritePoolHidden = false;
};

} // namespace Tarvish
