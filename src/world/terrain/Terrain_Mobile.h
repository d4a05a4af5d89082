// The terrain of the sprite renderer: one texture for each ground, and shrubs that slow the walker and shake.
#pragma once

#include "engine/base/OrderedMap.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {

class Sprite;
class Texture;

class Terrain_Mobile : public TerrainBase {
    COMPONENT(Terrain_Mobile, TerrainBase)
public:
    /// Whatever an island's own set lacks comes from the default set.
    struct TileSet {
        std::string Name;
        std::shared_ptr<Texture> MaskTexture;
        std::shared_ptr<Texture> DamagedPropTexture;
        OrderedMap<Biome, std::shared_ptr<Texture>> BiomeTextures;
        FIELDS(Name, MaskTexture, DamagedPropTexture, BiomeTextures)
    };

    /// Null when the scene's terrain is of another kind.
    static Terrain_Mobile* Instance();

    std::shared_ptr<Texture> GetMaskTexture() const;
    std::shared_ptr<Texture> GetDamagedPropTexture() const;
    std::shared_ptr<Texture> GetTileTextureFromBiome(Biome biome) const;

    TileMoveType GetTileMoveType(Vector3 world) const override;
    bool IsBushWhackableSize(const ImmovableBase* immovable) const override;
    static bool IsBushWhackableSize(const Sprite& sprite);
    bool IsShakable(const ImmovableBase* immovable) const override;

private:
    void ApplyTileSet() override { _currentTileSet = ChooseTileSet(_overrideTileSets, _defaultTileSet); }

    TileSet _defaultTileSet;
    std::vector<TileSet> _overrideTileSets;
    TileSet _currentTileSet;
};

} // namespace Tarvish
