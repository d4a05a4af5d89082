// The surface of the sea, and the surf that runs up and down its shore.
#pragma once

#include "world/water/WaterBase.h"

namespace Tarvish {

class Ocean : public WaterBase {
    COMPONENT(Ocean, WaterBase)
public:
    struct OceanSet {
        std::string OceanType;
        std::shared_ptr<Tarvish::Material> Material;
        /// Degrees of the surf's cycle a second.
        float FoamSpeed = 55;
        /// How far the waterline moves, as a depth.
        float FoamLength = 0.022f;
        float FoamMinIntensity = 0.85f, FoamMaxIntensity = 1.15f;
        float FoamMinDepth = 0.04f, FoamMaxDepth = 0.065f;
        float MinBoundaryPow = 1.1f, MaxBoundaryPow = 1.2f;
        float MinWetDarkness = 0.13f, MaxWetDarkness = 0.22f;

        FIELDS(OceanType, Material, FoamSpeed, FoamLength, FoamMinIntensity, FoamMaxIntensity, FoamMinDepth,
               FoamMaxDepth, MinBoundaryPow, MaxBoundaryPow, MinWetDarkness, MaxWetDarkness)
    };

    /// Null in a scene without one.
    static Ocean* FindOcean();

    void SetMaterialType(const std::string& type) override;
    /// Stills the waves' distortion and takes the eye far away, for pictures of the whole island.
    void ClearOcean();

private:
    const std::string& IslandType() const override;
    void Animate(Material& material) override;
    void AnimateFoam(Material& material);

    std::vector<OceanSet> _oceanSets;
    OceanSet _curOceanSet;
    /// In degrees.
    float _foamTime = 0;
};

} // namespace Tarvish
