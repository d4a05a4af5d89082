/*
 * Animates the sea: each frame the eye position goes to the shader globals, then the waves slide
 * and the surf moves on. The surf is driven by one angle, from which all foam and wet-sand values
 * are derived within the limits of the chosen set. That set is copied when a look is chosen, so an
 * unknown type leaves the earlier surf running.
 */
#include "world/water/Ocean.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {

DEFINE_COMPONENT(Ocean, _oceanSets);

Ocean* Ocean::FindOcean() {
    return FindSurface<Ocean>();
}

const std::string& Ocean::IslandType() const {
    return TerrainMeta::OceanType;
}

void Ocean::SetMaterialType(const std::string& type) {
    if (const OceanSet* set = ChooseSet(_oceanSets, &OceanSet::OceanType, type)) _curOceanSet = *set;
}

void Ocean::ClearOcean() {
    constexpr float FarAway = -1111111;
    if (const auto& material = SharedMaterial())
        material->SetVector("_DistortParams", material->GetVector("_DistortParams") * Vector4(0, 1, 1, 1));
    // The next Animate with a placed player writes the eye again, so this holds only until then.
    ShaderGlobals().SetVector("_EyePos", Vector4(FarAway, FarAway, 0, 0));
}

void Ocean::Animate(Material& material) {
    static const PropertyId EyePos = "_EyePos", TilingPeriod = "_OceanTilingPeriod";
    const std::optional<Vector3> eye = EyePosition();
    // Until the player is placed, the waves and the surf's clock stand still as well.
    if (!eye) return;
    ShaderGlobals().SetVector(EyePos, *eye);
    AnimateWaves(material, TilingPeriod);
    AnimateFoam(material);
}

void Ocean::AnimateFoam(Material& material) {
    static const PropertyId FoamTime = "_FoamTime", Intensity = "_FoamIntensity", Depth = "_FoamDepth",
                            BoundaryPow = "_BoundaryPow", WetDarkness = "_WetDarkness";
    const OceanSet& set = _curOceanSet;
    // Wrapped at a full turn, where the sine repeats, so the angle stays small and precise. At 55
    // degrees a second a cycle takes about 6.5 seconds.
    _foamTime = std::fmod(_foamTime + Time::Delta() * set.FoamSpeed, 360.0f);
    const float surge = std::sin(glm::radians(_foamTime));
    // A quarter cycle behind the surge: at 90 degrees surge is 1 and soak 0, at 180 the reverse,
    // so the sand is darkest after the water's peak.
    const float soak = std::sin(glm::radians(_foamTime - 90));
    material.SetFloat(FoamTime, surge * set.FoamLength);
    material.SetFloat(Intensity, std::lerp(set.FoamMinIntensity, set.FoamMaxIntensity, (1 + surge) / 2));
    // Runs against the intensity: at surge 1 the default foam is strongest, 1.15, and its depth
    // least, 0.04.
    material.SetFloat(Depth, std::lerp(set.FoamMinDepth, set.FoamMaxDepth, (1 - surge) / 2));
    material.SetFloat(BoundaryPow, std::lerp(set.MinBoundaryPow, set.MaxBoundaryPow, 1 + surge));
    material.SetFloat(WetDarkness, std::lerp(set.MinWetDarkness, set.MaxWetDarkness, (1 + soak) / 2));
}

} // namespace Tarvish
