/*
 * Finds a picture in two steps, from an id to a portrait and from its material key to the
 * material, and gives nothing if either fails. Both searches run from the end.
 */
#include "actors/portraits/PortraitMap.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace Tarvish {

std::optional<PortraitMap::Picture> PortraitMap::TryGet(std::string_view id) {
    const PortraitMap* map = Instance();
    if (!map) return std::nullopt;
    const auto portrait = std::ranges::find(map->_portraits.rbegin(), map->_portraits.rend(), id, &Portrait::Id);
    // An earlier entry with the same id is not tried instead.
    if (portrait == map->_portraits.rend() || portrait->Material.empty()) return std::nullopt;

    const auto entry =
        std::ranges::find(map->_materials.rbegin(), map->_materials.rend(), portrait->Material, &PortraitMaterial::Key);
    if (entry == map->_materials.rend() || !entry->Material) return std::nullopt;
    return Picture{entry->Material, portrait->Rect};
}

} // namespace Tarvish
