// What one reward banner shows, and what runs when it appears.
#pragma once

#include "engine/base/Callback.h"
#include "logic/items/ItemIcon.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

struct AlarmRewardArgs {
    std::string Main;
    std::string Sub;
    /// Empty for none.
    ItemIcon Icon;
    std::optional<std::vector<ItemIcon>> ExtraIcons;
    /// 0 stands for 1.
    float IconScale = 0;
    /// In place of the banner kind's own sound; empty for that one.
    std::string Sound;
    Callback<> Action;
};

} // namespace Tarvish
