/*
 * Gives the shared still-water behaviour the lakes' own look, chosen by the island's lake type,
 * and their own property for the sliding waves.
 */
#include "world/water/Lake.h"

#include "engine/render/Material.h"
#include "world/terrain/TerrainMeta.h"

namespace Tarvish {

DEFINE_COMPONENT(Lake, _lakeSets);

Lake* Lake::FindLake() {
    return FindSurface<Lake>();
}

const std::string& Lake::IslandType() const {
    return TerrainMeta::LakeType;
}

void Lake::Animate(Material& material) {
    static const PropertyId TilingPeriod = "_LakeTilingPeriod";
    AnimateWaves(material, TilingPeriod);
}

} // namespace Tarvish
