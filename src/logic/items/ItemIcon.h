// How an item is pictured: its sprite, a small one for the corner, and the colours that dye it.
#pragma once

#include "core/ItemColor.h"

#include <string>

namespace Tarvish {

struct ItemIcon {
    std::string Main;
    std::string Sub;
    ItemColor Colors;
};

} // namespace Tarvish
