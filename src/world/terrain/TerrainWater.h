// What a water depth, from 0 to 1, means for whoever stands in it. The scene's component sets the thresholds.
#pragma once

#include "core/shared/WaterDepth.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class TerrainWater : public Component {
    COMPONENT(TerrainWater, Component)
public:
    NESTED_ENUM(WaterDepthLevel, Land, Foot, Waist, Swim, Deep);

    struct Rules {
        float LakeMaxDepth = Terrain::WaterDepth::LakeMaxDepth;
        Curve RiverDepthCurve = Curve::Linear();
        /// The drift at full depth, in units a second.
        float RiverSpeed = 100;
        /// Up to here a body neither sinks nor slows.
        float LandDepthThreshold = 0.4f;
        /// The upper bounds of Land, Foot, Waist and Swim.
        float WaterFootDepth = 0.4f, WaterWalkingDepth = 0.75f, SwimmingDepth = 0.7f, DeepWaterDepth = 0.9999f;
        float WaterWalkingRelativeSpeed = 0.6f, SwimmingRelativeSpeed = 0.5f;
        float WalkingHeight = -70, SwimmingHeight = -125;
        float WaterDepthScale = 150;

        FIELDS(LakeMaxDepth, RiverDepthCurve, RiverSpeed, LandDepthThreshold, WaterFootDepth, WaterWalkingDepth,
               SwimmingDepth, DeepWaterDepth, WaterWalkingRelativeSpeed, SwimmingRelativeSpeed, WalkingHeight,
               SwimmingHeight, WaterDepthScale)
    };

    /// Those of the component that woke last.
    static Rules Current;
    /// What of the current rules the local server, too, reads the water's depth by.
    static Terrain::WaterDepth::Rules CurrentDepths() { return {Current.LakeMaxDepth, Current.RiverDepthCurve}; }

    static WaterDepthLevel GetWaterDepthLevel(float depth);
    /// `swimmableRatio` is how much of the band between swimming and deep water the character can swim in.
    static bool IsMovableDepth(float depth, float swimmableRatio);
    static bool IsTooDeepToSwim(float depth, float swimmableRatio);
    static float GetRelativeSpeed(float depth);
    /// How far a walking body sinks: zero or less.
    static float GetWorldHeight(float depth);
    static float RiverSpeed() { return Current.RiverSpeed; }

private:
    void OnAwake() override { Current = _rules; }

    Rules _rules;
};

} // namespace Tarvish
