// Fills the places of a recipe or a building site from the bag: every place takes, for the units it still lacks,
// items that fit it and that no place holds yet, so that as many units as can be are filled, the best items first.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemSlot;

namespace SlotFilling {

using ItemList = std::vector<std::shared_ptr<ItemData>>;

struct Place {
    const ItemSlot* Slot = nullptr;
    /// What it holds already.
    const ItemList* Selected = nullptr;
    int Missing = 0;
};

/// Negative when the first item is the better one to spend.
using Preference = std::function<int(const ItemData&, const ItemData&)>;

/// The items to add to each place, in the order of `places`.
std::vector<ItemList> Fill(const ItemList& bag, std::span<const Place> places, const Preference& preference);
/// The bag's items that fit the slot, best first.
ItemList Candidates(const ItemList& bag, const ItemSlot& slot, const Preference& preference);
/// Whether a place other than the one at `index` holds the item.
bool IsHeldElsewhere(const ItemData& item, std::span<const Place> places, int index);
/// Whether the bag holds an item that fits the slot and that no place holds.
bool HasUnselectedFitting(const ItemList& bag, const ItemSlot& slot, std::span<const Place> places);

} // namespace SlotFilling
} // namespace Tarvish
