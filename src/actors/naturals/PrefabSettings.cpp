/*
 * Turns a ratio into a yaw or three colours, so equal ratios give equal looks.
 */
#include "actors/naturals/PrefabSettings.h"

#include "core/colors/ColorTableLoader.h"

namespace Tarvish {

DEFINE_COMPONENT(PrefabSettings, RandomYaw, MinHeight, MaxHeight, MinSizeRatio, MaxSizeRatio, _colorTables);

float PrefabSettings::GetYaw(float ratio) const {
    if (RandomYaw <= 0) return 0;
    // With RandomYaw 4, a ratio of 0.6 becomes 2/4, or 180 degrees.
    return 360 * (RandomYaw == 1 ? ratio : std::floor(ratio * RandomYaw) / RandomYaw);
}

ThreeColor PrefabSettings::GetRandomColor(float ratio) const {
    std::array<Color, 3> colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Needs at least one table; two are used in the order 0, 1, 0.
        const Color color = ColorTableLoader::Load(_colorTables.at(i % _colorTables.size())).GetColor(ratio);
        colors[i] = color == ColorTable::Missing ? Colors::Gray : color;
        ratio *= ratio + i + 1.5f;
    }
    return {colors[0], colors[1], colors[2]};
}

} // namespace Tarvish
