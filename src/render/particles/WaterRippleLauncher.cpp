/*
 * Gives every listed part a still-water ripple and, if allowed, a river one, then feeds both the
 * biome and depth at the part. The two accept different biomes, so at most one is playable at a
 * time. The ripples must be made before the first processing, which for a static object is the
 * only one.
 */
#include "render/particles/WaterRippleLauncher.h"

#include "core/maths/WorldPosition.h"
#include "core/scene/QUtility.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {

DEFINE_COMPONENT(WaterRippleLauncher, _isStatic, _particleType, _canBeRiver, _riverParticleType, _attachedPartNames);

void WaterRippleLauncher::OnStart() {
    InitWaterRipples();
    ProcessWaterRipple();
}

void WaterRippleLauncher::OnLateUpdate() {
    if (!_isStatic) ProcessWaterRipple();
}

void WaterRippleLauncher::OnDisable() {
    for (Attachment& attachment : _attachments) attachment.Ripple.Stop();
}

void WaterRippleLauncher::InitWaterRipples() {
    for (const std::string& name : _attachedPartNames) {
        Node* part = QUtility::FindObjectByName(GetNode(), name);
        // Built in place, as a ripple cannot be copied or moved.
        _attachments.emplace_back(part, _particleType.Path, false);
        if (_canBeRiver) _attachments.emplace_back(part, _riverParticleType.Path, true);
    }
}

void WaterRippleLauncher::ProcessWaterRipple() {
    if (!TerrainBase::HasInstance()) return;
    const TerrainBase& terrain = *TerrainBase::Instance();
    for (auto& [part, ripple] : _attachments) {
        if (!part) continue;
        // The terrain is asked with the correction added, but the ripple takes the uncorrected
        // position.
        const Vector3 world = part->Position() + FloatingOrigin::Correction;
        ripple.Process(terrain.GetTileBiome(world), TerrainWater::GetWaterDepthLevel(terrain.GetWaterDepth(world)),
                       part->Position());
    }
}

} // namespace Tarvish
