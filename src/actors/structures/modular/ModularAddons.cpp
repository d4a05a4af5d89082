/*
 * Keeps a building's add-ons in a plain list with at most one for each slot index, which the
 * setters, `Move` and `Remove` preserve. Lookups scan the list, and its order means nothing to
 * them.
 */
#include "actors/structures/modular/ModularAddons.h"

#include "actors/structures/ArtifactUtil.h"

#include <algorithm>

namespace Tarvish {

std::optional<std::string> ModularAddon::GetAddOnType(const Messages::Item& item) {
    // The order decides for an item with several of these tags: one tagged both door and window is
    // a window.
    for (const char* type : {"window", "door", "wall_deco", "empty_door"}) {
        if (std::ranges::any_of(item.Tags, [type](const Messages::Tag& tag) { return tag.Id == type; })) return type;
    }
    return std::nullopt;
}

std::string ModularAddon::GetWallPostfix() const {
    return Type == "door" || Type == "window" ? *Type : std::string();
}

bool ModularAddon::NeedInnerShadow() const {
    return Type == "door" || Type == "window" || Type == "empty_door";
}

Vector3 ModularAddon::GetAngle(Shared::Etc::Direction edge) const {
    return Type == "wall_deco" ? ArtifactUtil::DirectionToForwardAngle(edge) : ArtifactUtil::DirectionToAngle(edge);
}

void ModularAddons::Set(const OrderedMap<int, std::pair<std::string, std::string>>* display) {
    _addons.clear();
    if (!display) return;
    // A display brings no items, so after this `GetAddonIds` gives none if there is at least one
    // add-on.
    for (const auto& [index, addon] : *display) _addons.push_back({index, addon.first, addon.second, std::nullopt});
}

void ModularAddons::Set(const ModularAddons* other) {
    _addons.clear();
    if (other) _addons = other->_addons;
}

std::optional<ModularAddon> ModularAddons::Set(int index, const ModularAddon& addon) {
    const int position = IndexOf(index);
    if (position < 0) {
        ModularAddon& added = _addons.emplace_back(addon);
        // The slot asked for wins over the index that the add-on carried.
        added.Index = index;
        return std::nullopt;
    }
    ModularAddon& existing = _addons[position];
    // Copied before the fields are overwritten, so the caller gets the old add-on.
    ModularAddon replaced = existing;
    existing.ModelKey = addon.ModelKey;
    existing.Type = addon.Type;
    existing.Item = addon.Item;
    return replaced;
}

void ModularAddons::Move(int from, int to) {
    const int moving = IndexOf(from);
    if (moving < 0) return;
    // Looked up before the first index changes; afterwards the moved add-on would itself answer to
    // `to`.
    const int standing = IndexOf(to);
    _addons[moving].Index = to;
    if (standing >= 0) _addons[standing].Index = from;
}

void ModularAddons::Remove(int index) {
    if (const int position = IndexOf(index); position >= 0) _addons.erase(_addons.begin() + position);
}

const ModularAddon* ModularAddons::Get(int index) const {
    const int position = IndexOf(index);
    // Points into the list, so it holds only until the list next changes.
    return position >= 0 ? &_addons[position] : nullptr;
}

int ModularAddons::IndexOf(int index) const {
    const auto found = std::ranges::find(_addons, index, &ModularAddon::Index);
    return found == _addons.end() ? -1 : static_cast<int>(found - _addons.begin());
}

std::optional<OrderedMap<int, std::string>> ModularAddons::GetAddonIds() const {
    OrderedMap<int, std::string> ids;
    for (const ModularAddon& addon : _addons) {
        if (!addon.Item) return std::nullopt;
        ids[addon.Index] = addon.Item->Id;
    }
    return ids;
}

} // namespace Tarvish
