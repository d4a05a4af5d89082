// How an item is pictured: its sprite, a small one for the corner, and the colours that dye it.
#pragma once

#include "core/values/ItemColor.h"

#include <string>

namespace Tarvish {

namespace Messages {
struct Item;
}

namespace Yaml {
struct PrototypePreset;
}

struct ItemIcon {
    std::string Main;
    std::string Sub;
    ItemColor Colors;

    static constexpr const char* Unknown = "icon_question";

    /// The record's own icon, else its prototype's, else the unknown one.
    static ItemIcon From(const Messages::Item& record);
    static ItemIcon From(const Yaml::PrototypePreset& preset);
};

} // namespace Tarvish
