// What one notification shows, and for how long.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "engine/base/Callback.h"

#include <optional>
#include <string>

namespace Tarvish {

struct AlarmStruct {
    /// A notification takes the place of a shown one with the same key.
    std::string Key;
    std::string Text;
    std::string Icon;
    Color IconColor = Colors::White;
    /// Shown instead of the icon.
    std::optional<PortraitArgument> Portrait;
    float Duration = 0;
    /// What a tap leads to.
    Callback<> ViewmoreAction;
};

} // namespace Tarvish
