/*
 * Keeps one material in step across all water chunks of a surface and animates it once a frame.
 * Derived classes supply the look, the grid density and the animation.
 */
#include "world/water/WaterSurface.h"

#include "world/terrain/TerrainBase.h"
#include "world/water/WaterChunk.h"

namespace Tarvish {

DEFINE_COMPONENT(WaterSurface, _specularLight, _eyeOffset);

void WaterSurface::Init(int chunkCount) {
    // Comes before the loop because the chunks are created with the material chosen here. If the
    // type is unknown they start with the material as it was, and a later choice reaches them
    // through SetSharedMaterial.
    SetMaterialType(IslandType());
    for (int i = 0; i < chunkCount; ++i) {
        Node* node = Node::Create("WaterChunk", GetNode());
        node->SetActive(false);
        _waterChunks.emplace_back(node->Add<WaterChunk>())->Init(QuadsPerTile(), _sharedMaterial);
    }
}

void WaterSurface::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    for (WaterChunk* chunk : _waterChunks) chunk->SetMaterial(_sharedMaterial);
}

std::optional<Vector3> WaterSurface::EyePosition() const {
    if (!TerrainBase::IsPlayerInitialized()) return std::nullopt;
    return TerrainBase::Instance()->PlayerPosition + _eyeOffset;
}

void WaterSurface::OnUpdate() {
    if (_sharedMaterial) Animate(*_sharedMaterial);
}

} // namespace Tarvish
