/*
 * Turns a water depth into a level, a speed factor and a sinking height by comparing it with the
 * thresholds in Current, which the methods share and which a component replaces when it wakes.
 */
#include "world/terrain/TerrainWater.h"

#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(TerrainWater, _rules);

TerrainWater::Rules TerrainWater::Current;

TerrainWater::WaterDepthLevel TerrainWater::GetWaterDepthLevel(float depth) {
    if (depth <= Current.WaterFootDepth) return WaterDepthLevel::Land;
    if (depth <= Current.WaterWalkingDepth) return WaterDepthLevel::Foot;
    if (depth <= Current.SwimmingDepth) return WaterDepthLevel::Waist;
    return depth <= Current.DeepWaterDepth ? WaterDepthLevel::Swim : WaterDepthLevel::Deep;
}

// The limit slides with the ratio: at the default thresholds, 0.5 puts it halfway between 0.7 and
// 0.9999, at 0.84995, so a depth of 0.8 is passable and 0.9 is not.
bool TerrainWater::IsMovableDepth(float depth, float swimmableRatio) {
    return depth <= Lerp(Current.SwimmingDepth, Current.DeepWaterDepth, swimmableRatio);
}

bool TerrainWater::IsTooDeepToSwim(float depth, float swimmableRatio) {
    const WaterDepthLevel level = GetWaterDepthLevel(depth);
    // Leans on the enum running from shallow to deep; the levels before Swim are never too deep,
    // whatever the ratio.
    if (level < WaterDepthLevel::Swim) return false;
    return swimmableRatio <= 0 || level == WaterDepthLevel::Deep || !IsMovableDepth(depth, swimmableRatio);
}

float TerrainWater::GetRelativeSpeed(float depth) {
    if (depth <= Current.LandDepthThreshold || depth <= Current.WaterWalkingDepth) return 1;
    if (depth > Current.SwimmingDepth) return Current.SwimmingRelativeSpeed;
    return Lerp(1.0f, Current.WaterWalkingRelativeSpeed,
                InverseLerp(Current.LandDepthThreshold, Current.SwimmingDepth, depth));
}

float TerrainWater::GetWorldHeight(float depth) {
    if (depth <= Current.LandDepthThreshold) return 0;
    if (depth <= Current.WaterWalkingDepth)
        return Current.WalkingHeight * InverseLerp(Current.LandDepthThreshold, Current.WaterWalkingDepth, depth);
    if (depth > Current.SwimmingDepth) return Current.SwimmingHeight;
    return Lerp(Current.WalkingHeight, Current.SwimmingHeight,
                InverseLerp(Current.WaterWalkingDepth, Current.SwimmingDepth, depth));
}

} // namespace Tarvish
