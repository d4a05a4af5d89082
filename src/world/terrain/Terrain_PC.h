// The terrain of the PC renderer: lit ground, and natural objects as models that have no effect on movement.
#pragma once

#include "engine/base/OrderedMap.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {

class Texture;

class Terrain_PC : public TerrainBase {
    COMPONENT(Terrain_PC, TerrainBase)
public:
    struct TextureSet {
        std::shared_ptr<Texture> Base;
        std::shared_ptr<Texture> Pbr;
        FIELDS(Base, Pbr)
    };

    /// Whatever an island's own set lacks comes from the default set.
    struct TileSet {
        std::string Name;
        std::shared_ptr<Texture> MaskTexture;
        TextureSet DamagedPropTexture;
        OrderedMap<Biome, TextureSet> BiomeTextures;
        FIELDS(Name, MaskTexture, DamagedPropTexture, BiomeTextures)
    };

    /// Null when the scene's terrain is of another kind.
    static Terrain_PC* Instance();

    std::shared_ptr<Texture> GetMaskTexture() const;
    TextureSet GetDamagedPropTextureSet() const;
    TextureSet GetTileTextureSetFromBiome(Biome biome) const;

    TileMoveType GetTileMoveType(Vector3 world) const override;
    bool IsBushWhackableSize(const ImmovableBase*) const override { return false; }
    bool IsShakable(const ImmovableBase*) const override { return false; }

private:
    void ApplyTileSet() override { _currentTileSet = ChooseTileSet(_overrideTileSets, _defaultTileSet); }

    TileSet _defaultTileSet;
    std::vector<TileSet> _overrideTileSets;
    TileSet _currentTileSet;
};

} // namespace Tarvish
