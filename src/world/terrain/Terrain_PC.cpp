/*
 * Chooses the lit ground's textures from the island's tile set or the default one, and reports
 * only roads as affecting movement.
 */
#include "world/terrain/Terrain_PC.h"

#include "core/collections/Collections.h"
#include "engine/render/Texture.h"

namespace Tarvish {

DEFINE_COMPONENT(Terrain_PC, _defaultTileSet, _overrideTileSets);

Terrain_PC* Terrain_PC::Instance() {
    return dynamic_cast<Terrain_PC*>(TerrainBase::Instance().Get());
}

std::shared_ptr<Texture> Terrain_PC::GetMaskTexture() const {
    return _currentTileSet.MaskTexture ? _currentTileSet.MaskTexture : _defaultTileSet.MaskTexture;
}

// Base alone decides, and the set is taken whole: an own set with Pbr but no Base is passed over,
// so textures of two sets never mix.
Terrain_PC::TextureSet Terrain_PC::GetDamagedPropTextureSet() const {
    return _currentTileSet.DamagedPropTexture.Base ? _currentTileSet.DamagedPropTexture
                                                   : _defaultTileSet.DamagedPropTexture;
}

Terrain_PC::TextureSet Terrain_PC::GetTileTextureSetFromBiome(Biome biome) const {
    return Collections::Get(_currentTileSet.BiomeTextures, biome,
                            Collections::Get(_defaultTileSet.BiomeTextures, biome));
}

TerrainBase::TileMoveType Terrain_PC::GetTileMoveType(Vector3 world) const {
    return IsRoad(GetMoveAffectingObject(world)) ? TileMoveType::Road : TileMoveType::None;
}

} // namespace Tarvish
