/*
 * Picks ground textures from the island's tile set, falling back on the default set piece by
 * piece, and judges shrubs by their sprites. The textures come from _currentTileSet, which
 * ApplyTileSet fills. The movement, bush and shaking queries go through SpriteOf instead, which
 * reduces an immovable to its sprite or to null.
 */
#include "world/terrain/Terrain_Mobile.h"

#include "actors/naturals/NaturalSpriteObject.h"
#include "core/collections/Collections.h"
#include "engine/render/Texture.h"
#include "world/sprites/Sprite.h"

namespace Tarvish {
namespace {

// Null for whatever is not a sprite natural, a null pointer included, so callers have one thing to
// test.
const Sprite* SpriteOf(const ImmovableBase* immovable) {
    const auto* natural = dynamic_cast<const NaturalSpriteObject*>(immovable);
    return natural ? natural->GetSprite() : nullptr;
}

} // namespace

DEFINE_COMPONENT(Terrain_Mobile, _defaultTileSet, _overrideTileSets);

Terrain_Mobile* Terrain_Mobile::Instance() {
    return dynamic_cast<Terrain_Mobile*>(TerrainBase::Instance().Get());
}

std::shared_ptr<Texture> Terrain_Mobile::GetMaskTexture() const {
    return _currentTileSet.MaskTexture ? _currentTileSet.MaskTexture : _defaultTileSet.MaskTexture;
}

std::shared_ptr<Texture> Terrain_Mobile::GetDamagedPropTexture() const {
    return _currentTileSet.DamagedPropTexture ? _currentTileSet.DamagedPropTexture : _defaultTileSet.DamagedPropTexture;
}

// The default set's texture is looked up first and handed over as the value for a biome the
// current set lacks.
std::shared_ptr<Texture> Terrain_Mobile::GetTileTextureFromBiome(Biome biome) const {
    return Collections::Get(_currentTileSet.BiomeTextures, biome,
                            Collections::Get(_defaultTileSet.BiomeTextures, biome));
}

TerrainBase::TileMoveType Terrain_Mobile::GetTileMoveType(Vector3 world) const {
    const ImmovableBase* immovable = GetMoveAffectingObject(world);
    if (IsRoad(immovable)) return TileMoveType::Road;
    const Sprite* sprite = SpriteOf(immovable);
    switch (sprite ? sprite->SpriteColliderSize() : ColliderSizeType::None) {
    case ColliderSizeType::Small: return TileMoveType::Small;
    case ColliderSizeType::Medium: return TileMoveType::Medium;
    case ColliderSizeType::Large: return TileMoveType::Large;
    // Tiny sprites end up here too, together with tiles that have no sprite.
    default: return TileMoveType::None;
    }
}

bool Terrain_Mobile::IsBushWhackableSize(const ImmovableBase* immovable) const {
    const Sprite* sprite = SpriteOf(immovable);
    return sprite && IsBushWhackableSize(*sprite);
}

bool Terrain_Mobile::IsBushWhackableSize(const Sprite& sprite) {
    return sprite.SpriteColliderSize() > ColliderSizeType::Tiny;
}

bool Terrain_Mobile::IsShakable(const ImmovableBase* immovable) const {
    const Sprite* sprite = SpriteOf(immovable);
    return sprite && sprite->IsShakable();
}

} // namespace Tarvish
