// One item that somebody holds.
#pragma once

#include "engine/reflect/Enum.h"
#include "logic/items/ItemIcon.h"
#include "logic/items/TagData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tarvish {

/// A mission needs a protected item; the player has locked a locked one.
ENUM(SafeLevel, None, Protected, Locked);

class ItemData {
public:
    std::string Id;
    std::string Name;
    Tarvish::SafeLevel SafeLevel = Tarvish::SafeLevel::None;
    ItemIcon Icon;
    int Level = 0;
    std::vector<TagData> Tags;
    /// It is lost when the player leaves the island, unless it is sent away first.
    bool Unstable = false;

    bool HasTag(std::string_view id) const { return std::ranges::find(Tags, id, &TagData::Id) != Tags.end(); }

    // TODO(inventory): the rest of an item, and filling it from the server's record
};

} // namespace Tarvish
