/*
 * Shows a chunk's natural objects and grass as sprites from two pools, each on its own layer, by
 * filling in the hooks that the base class calls during a load. Both kinds go through
 * AddNaturalSprite, which places the sprite by hash and enters it in its tile object. Natural
 * objects must come before grass: placing one marks its tile as bare, and AddGrass passes such
 * tiles by. A layer with nothing in use is switched off, and the next sprite taken from its pool
 * switches it on.
 */
#include "world/terrain/chunk/TerrainChunk_Mobile.h"

#include "actors/naturals/NaturalSpriteObject.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "render/particles/Firefly.h"
#include "world/sprites/SpriteManager.h"
#include "world/sprites/SpritePool.h"
#include "world/terrain/GrassHelper.h"
#include "world/terrain/Terrain_Mobile.h"
#include "world/terrain/chunk/GroundBlend.h"

namespace Tarvish {

using namespace Terrain;
using Category = ChunkHash::Category;

namespace {

/// The cells that a shrub covers: the first so many of these, by its size class.
constexpr std::array<Point2, 5> GridPatterns = {{{0, 0}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}}};
// Indexed by the sprite's collider size. Size 3 covers the tile itself, (0, 1) and (1, 0); size 4
// covers all five. No count may exceed the length of GridPatterns, from which the cells are taken.
constexpr std::array CellsBySize = {0, 1, 1, 3, 5};

/// How much of its tile's width a sprite may stray over.
constexpr float SpriteScatter = 0.4f;
/// Moves each row of sprites a little further back than the last, so that no two share a depth.
constexpr float DepthBiasPerUnit = 0.000625f;
constexpr float FireflyShare = 0.05f;

} // namespace

DEFINE_COMPONENT(TerrainChunk_Mobile);

void TerrainChunk_Mobile::Init(WaterChunk* ocean, WaterChunk* lake, WaterChunk* river) {
    Base::Init(ocean, lake, river);
    _grassSpritePool = InitSpritePool("Grass", false);
    _worldSpritePool = InitSpritePool("Natural", true);
}

// A sprite can be placed before its collection has loaded, so the pool is told whenever one
// arrives.
SpritePool* TerrainChunk_Mobile::InitSpritePool(const char* name, bool selectable) {
    auto* pool = CreateLayer(name)->Add<SpritePool>();
    pool->Init(selectable);
    SpriteManager::Instance()->SpriteCollectionLoaded.Add(pool, &SpritePool::CheckLoaded);
    return pool;
}

void TerrainChunk_Mobile::InitTerrainMesh(Mesh& mesh) {
    GroundBlend::BuildMesh(mesh, 0.5f, false);
}

// The slot becomes part of the property's name: slot 2 sets _TileTex2.
void TerrainChunk_Mobile::AssignGround(Material& material, int slot, Shared::Region::Biome biome) {
    material.SetTexture("_TileTex" + std::to_string(slot),
                        Texture::Prefetched(Terrain_Mobile::Instance()->GetTileTextureFromBiome(biome)));
}

void TerrainChunk_Mobile::AssignMask(Material& material) {
    material.SetTexture("_MaskTex", Texture::Prefetched(Terrain_Mobile::Instance()->GetMaskTexture()));
}

// Runs at the start of LoadContents, before the new chunk takes its first sprite.
void TerrainChunk_Mobile::ReleaseSprites() {
    _worldSpritePool->ResetSprites();
    _grassSpritePool->ResetSprites();
}

void TerrainChunk_Mobile::OnNaturalsLoaded() {
    // A chunk whose natural objects are all models, or that has none, draws nothing of the layer; a sprite that the
    // garden adds later shows it again.
    if (_worldSpritePool->InUse().empty()) _worldSpritePool->GetNode()->SetActive(false);
}

void TerrainChunk_Mobile::AddNaturalFromSpriteName(const BiomeSpriteInfo& info, const std::string& name, Point2 tile) {
    AddNaturalSprite(info, name, tile);
}

Sprite* TerrainChunk_Mobile::AllocSpriteFromPool(bool grassLike) {
    SpritePool& pool = *(grassLike ? _grassSpritePool : _worldSpritePool);
    // The sprites still in use stay: their tiles hold them.
    if (!pool.GetNode()->IsActiveSelf()) pool.GetNode()->SetActive(true);
    return pool.Alloc();
}

// Returns null when the sprite cannot be set by that name; this is settled before the tile is
// touched, so its grass stays. The tile must lie in the chunk, as its object is used unchecked.
Sprite* TerrainChunk_Mobile::AddNaturalSprite(const BiomeSpriteInfo& info, const std::string& name, Point2 tile) {
    const SpriteObjectType kind = info.GetSpriteObjectType();
    Sprite* sprite = AllocSpriteFromPool(IsGrassLike(kind));
    SetSpriteTransformParams(*sprite, tile, info.EntityType);
    if (!sprite->SetSpriteByName(kind, name, info.Additive, info.Particle)) {
        sprite->Release();
        return nullptr;
    }

    // Has to come before the new sprite is stored: it releases the tile's GrassSprite, which would
    // otherwise be the one just made. It also marks the tile, so that LoadGrass adds no grass on
    // top.
    RemoveGrass(tile);
    TileObject& object = *GetTileObject(tile);
    if (IsGrassLike(kind)) {
        SetFirefly(*sprite->GetNode(), tile);
        object.GrassSprite = sprite;
    } else if (NaturalSpriteObject* natural = sprite->GetNaturalObject()) {
        natural->SetEntity("", info.EntityType, ToWorldTile(tile));
        object.NaturalObject = natural;
        NaturalChanged(tile);
        // A shrub whose collection is still loading does not know its size yet.
        sprite->WhenShown({this, [=, this] { FillShrubCollisionToGrid(tile, natural); }});
    } else {
        Log::Error("Sprite doesn't have NaturalObject component - " + std::to_string(info.EntityType));
    }
    return sprite;
}

void TerrainChunk_Mobile::SetSpriteTransformParams(Sprite& sprite, Point2 tile, int entityType) const {
    const auto ratio = [&](Category category) { return Hash().Value(tile, category, entityType); };
    const Vector2 stray = (Vector2(ratio(Category::SpriteX), ratio(Category::SpriteY)) - 0.5f) * SpriteScatter;
    const Vector2 place = (tile.ToVector2() + 0.5f + stray) * float(Util::SingleTileSize);
    sprite.SetTransformParams({.ScaleRatio = ratio(Category::NaturalScale),
                               .YawRatio = ratio(Category::NaturalYaw),
                               .Position = place + place.y * DepthBiasPerUnit,
                               .BrightnessRatio = ratio(Category::NaturalBrightness)});
}

// Sprites are reused, so a node may still carry fireflies from an earlier tile; those are switched
// off. The component is added only where a swarm is wanted.
void TerrainChunk_Mobile::SetFirefly(Node& node, Point2 tile) const {
    const bool swarms = Hash().Value(tile, Category::FireFly) < FireflyShare;
    if (Firefly* fireflies = swarms ? node.GetOrAdd<Firefly>() : node.Get<Firefly>()) fireflies->SetEnabled(swarms);
}

// Does nothing for natural objects that are no sprites, or whose sprite is no shrub. Cells past
// the chunk's edge fall back onto it: a shrub of size 3 on (0, 15) wants (0, 16) too, which lands
// on (0, 15) again.
void TerrainChunk_Mobile::FillShrubCollisionToGrid(Point2 tile, NaturalObject* natural) {
    const auto* shrub = dynamic_cast<NaturalSpriteObject*>(natural);
    const Sprite* sprite = shrub ? shrub->GetSprite() : nullptr;
    if (!sprite || sprite->Kind() != SpriteObjectType::Shrub) return;
    for (const Point2 offset : std::span(GridPatterns).first(CellsBySize[int(sprite->SpriteColliderSize())]))
        SetMoveAffectingObject(tile + offset, natural);
}

// Plants one row of tiles a frame. It can run again over a planted chunk, since tiles that have
// their grass are marked and skipped.
Routine TerrainChunk_Mobile::LoadGrass() {
    for (int y = 0; y < Util::NumTilesInChunkY; ++y) {
        for (int x = 0; x < Util::NumTilesInChunkX; ++x) AddGrass({x, y});
        co_await NextFrame();
    }
    // A chunk with no grass and no puddle draws nothing of the layer; the garden's puddles are in it too.
    _grassSpritePool->GetNode()->SetActive(!_grassSpritePool->InUse().empty());
    co_await NextFrame();
}

void TerrainChunk_Mobile::AddGrass(Point2 tile) {
    if (Util::IsNotPlantableMasked(GetRawTileBiome(tile)) || GetTileObject(tile)->IsGrassRemoved) return;
    const Shared::Region::Biome biome = GetTileBiome(tile);
    if (!GrassHelper::HasRandomGrass(biome, Water().GetTileMinDepth(tile), tile, Hash())) return;

    const GrassHelper::Grass grass = GrassHelper::GetRandomGrass(biome, tile, Hash());
    Sprite* sprite = AddNaturalSprite(*grass.Info, grass.Info->SpriteNames.front(), tile);
    // Only true grass is tinted; other grass-like sprites keep their colours. The tint waits until
    // the sprite is shown.
    if (sprite && sprite->Kind() == SpriteObjectType::Grass)
        sprite->WhenShown({sprite, [sprite, tint = grass.Tint] { sprite->SetColor(tint, false); }});
}

// The mark is set even where no grass stands, which keeps later passes of LoadGrass off the tile.
void TerrainChunk_Mobile::RemoveGrass(Point2 tile) {
    TileObject* object = GetTileObject(tile);
    if (!object) return;
    object->IsGrassRemoved = true;
    if (Sprite* grass = std::exchange(object->GrassSprite, nullptr)) grass->Release();
}

// Replants only tiles that hold true grass now. Other grass-like sprites stay, and tiles kept bare
// remain so, because their mark is not lifted.
void TerrainChunk_Mobile::ReloadGrass() {
    if (!HasTileBiome()) return;
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        TileObject& object = *GetTileObject(Util::LocalTileAt(i));
        if (!object.GrassSprite || object.GrassSprite->Kind() != SpriteObjectType::Grass) continue;
        RemoveGrass(Util::LocalTileAt(i));
        // RemoveGrass has just set the mark, and with it AddGrass would skip the tile.
        object.IsGrassRemoved = false;
    }
    StartRoutine(LoadGrass());
}

void TerrainChunk_Mobile::HideWorldSpritePool() {
    // Only the first of several calls notes the visibility; a second would note the hidden state
    // and Restore would then leave the layer off.
    if (!std::exchange(_worldSpritePoolHidden, true))
        _oldWorldSpritePoolVisibility = _worldSpritePool->GetNode()->IsActiveSelf();
    _worldSpritePool->GetNode()->SetActive(false);
}

void TerrainChunk_Mobile::RestoreWorldSpritePoolVisibility() {
    // Without a hide before it, this changes nothing.
    if (std::exchange(_worldSpritePoolHidden, false))
        _worldSpritePool->GetNode()->SetActive(_oldWorldSpritePoolVisibility);
}

} // namespace Tarvish
