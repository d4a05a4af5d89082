#include "actors/naturals/PrefabSettings.h"

#include "core/colors/ColorTableLoader.h"

namespace Tarvish {

DEFINE_COMPONENT(PrefabSettings, RandomYaw, MinHeight, MaxHeight, MinSizeRatio, MaxSizeRatio, _colorTables);

float PrefabSettings::GetYaw(float ratio) const {
    if (RandomYaw <= 0) return 0;
    return 360 * (RandomYaw == 1 ? ratio : std::floor(ratio * RandomYaw) / RandomYaw);
}

} // namespace Tarvish
