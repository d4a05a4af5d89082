// How the copies of a natural object's model vary from tile to tile.
#pragma once

#include "core/colors/ThreeColor.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class PrefabSettings : public Component {
    COMPONENT(PrefabSettings, Component)
public:
    /// 0 for none, 1 for any yaw, more for that many evenly spaced ones.
    int RandomYaw = 0;
    /// Either range counts only when both its ends are positive.
    float MinHeight = 0, MaxHeight = 0;
    float MinSizeRatio = 1, MaxSizeRatio = 1;

    /// Ratios run from 0 to 1.
    float GetYaw(float ratio) const;
    bool HasRandomColor() const { return !_colorTables.empty(); }
    ThreeColor GetRandomColor(float ratio) const;

private:
    std::vector<std::string> _colorTables;
};

} // namespace Tarvish
