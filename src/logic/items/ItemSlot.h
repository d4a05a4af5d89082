// A place in a recipe or a blueprint that takes items of some tags.
#pragma once

#include "data/items/Sources.h"
#include "logic/items/TagFilter.h"

#include <string>
#include <vector>

namespace Tarvish {

class ItemData;

class ItemSlot {
public:
    virtual ~ItemSlot() = default;

    std::string Id; ///< The key under which the chosen items are sent.
    std::string Name;
    int Count = 0;
    int RequiredLevel = 0;
    OrTagFilter AllowedTags;
    OrTagFilter AllowedMaterials;
    std::vector<Yaml::SlotSourceInfo> SlotSourceInfos;

    /// Never a destroyed or a worn item. With `ignoreSubReason`, the tags' levels do not matter.
    virtual bool IsSuitableItem(const ItemData& item, bool ignoreSubReason) const;
};

} // namespace Tarvish
