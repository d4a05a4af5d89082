/*
 * Turns the base chunk's hooks into lit ground and model props. Each ground slot takes a base and
 * a PBR texture that Terrain_PC picks for the biome, and the mask comes from there too. A natural
 * object arrives as a sprite name: its collection's path is rewritten to a prefab path, and a name
 * without a collection or a path adds nothing.
 */
#include "world/terrain/chunk/TerrainChunk_PC.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "world/sprites/SpriteManager.h"
#include "world/terrain/BiomeSpriteInfo.h"
#include "world/terrain/Terrain_PC.h"
#include "world/terrain/chunk/GroundBlend.h"

namespace Tarvish {

DEFINE_COMPONENT(TerrainChunk_PC);

std::string TerrainChunk_PC::GetHqPrefabPath(std::string_view collectionPath, std::string_view spriteName) {
    constexpr std::string_view SpriteRoot = "Sprite/";
    const std::string_view folder = collectionPath.substr(0, collectionPath.rfind('/'));
    // A collection lying directly in the root gives none either, since cutting its last part
    // leaves "Sprite" without the slash.
    if (!folder.starts_with(SpriteRoot)) return {};

    std::string path = std::string("Models/Prop/hq_nature/").append(folder.substr(SpriteRoot.size()));
    // A last folder starting with "Data" is dropped: "Sprite/Tree/Data1/Oak" with sprite "oak_1"
    // gives "Models/Prop/hq_nature/Tree/hq_oak_1.prefab".
    if (const size_t last = path.rfind('/'); path.substr(last + 1).starts_with("Data")) path.resize(last);
    return path.append("/hq_").append(spriteName).append(".prefab");
}

void TerrainChunk_PC::InitTerrainMesh(Mesh& mesh) {
    GroundBlend::BuildMesh(mesh, 1, true);
}

void TerrainChunk_PC::AssignGround(Material& material, int slot, Shared::Region::Biome biome) {
    const Terrain_PC::TextureSet textures = Terrain_PC::Instance()->GetTileTextureSetFromBiome(biome);
    material.SetTexture("_TileTex" + std::to_string(slot), Texture::Prefetched(textures.Base));
    material.SetTexture("_PBRTex" + std::to_string(slot), Texture::Prefetched(textures.Pbr));
}

void TerrainChunk_PC::AssignMask(Material& material) {
    material.SetTexture("_MaskTex", Texture::Prefetched(Terrain_PC::Instance()->GetMaskTexture()));
}

void TerrainChunk_PC::AddNaturalFromSpriteName(const BiomeSpriteInfo& info, const std::string& name, Point2 tile) {
    const SpriteCollectionInfo* collection = SpriteManager::Instance()->GetSpriteCollectionInfo(name, false);
    if (!collection) return;
    const std::string path = GetHqPrefabPath(collection->SpriteCollectionPath, name);
    if (!path.empty()) AddNaturalPrefab(info.EntityType, path, tile);
}

} // namespace Tarvish
