// Still water, whose two layers of waves slide past each other: the base of the sea and the lakes.
#pragma once

#include "engine/render/shading/PropertyId.h"
#include "world/water/WaterMask.h"
#include "world/water/WaterSurface.h"

namespace Tarvish {

class WaterBase : public WaterSurface {
    COMPONENT(WaterBase, WaterSurface)
protected:
    int QuadsPerTile() const override { return WaterMask::StillQuads; }
    /// Sets the light's direction and, if the material has wave layers, how far each has slid.
    void AnimateWaves(Material& material, PropertyId tilingPeriod) const;
};

} // namespace Tarvish
