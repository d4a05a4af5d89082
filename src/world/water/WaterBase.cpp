#include "world/water/WaterBase.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"

namespace Tarvish {
namespace {

/// A layer slides by one repeat of its texture in this time.
constexpr double WavePeriodSeconds = 20;

} // namespace

DEFINE_COMPONENT(WaterBase);

void WaterBase::AnimateWaves(Material& material, PropertyId tilingPeriod) const {
    static const PropertyId LightDir = "_WorldLightDir", Tiling = "_BumpTiling", Direction = "_BumpDirection";
    material.SetVector(LightDir, LightDirection());
    if (!material.HasProperty(Tiling)) return;
    const auto progress = float(std::fmod(Time::Real() / WavePeriodSeconds, 1));
    material.SetVector(tilingPeriod, progress / (material.GetVector(Direction) * material.GetVector(Tiling)));
}

} // namespace Tarvish
