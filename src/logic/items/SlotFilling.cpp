/*
 * Works on plain Place descriptions and returns what to add, leaving the places themselves
 * unchanged. Fill ranks the free bag items, gives each missing unit a key, links keys to the items
 * that fit and turns the matching back into one list per place. Items count as the same when their
 * ids are equal, and a lower preference result means an earlier rank.
 */
#include "logic/items/SlotFilling.h"

#include "core/maths/BipartiteMatching.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemSlot.h"

#include <algorithm>
#include <set>
#include <string>

namespace Tarvish::SlotFilling {
namespace {

// A place without a Selected list holds nothing.
bool IsHeld(const ItemData& item, std::span<const Place> places) {
    return std::ranges::any_of(places, [&](const Place& place) {
        return place.Selected &&
               std::ranges::any_of(*place.Selected, [&](const auto& chosen) { return chosen->Id == item.Id; });
    });
}

} // namespace

// The result has one entry per place, in the same positions; a place that lacks nothing or has no
// Slot gets an empty list.
std::vector<ItemList> Fill(const ItemList& bag, std::span<const Place> places, const Preference& preference) {
    // One key per missing unit of every place; one value per bag item that no place holds, best first.
    ItemList free;
    for (const auto& item : bag) {
        if (item && !item->Locked() && !IsHeld(*item, places)) free.push_back(item);
    }
    std::ranges::stable_sort(free, [&](const auto& a, const auto& b) { return preference(*a, *b) < 0; });
    std::vector<int> keyPlace;
    BipartiteMatching matching;
    std::vector<int> fitting;
    for (int index = 0; index < static_cast<int>(places.size()); ++index) {
        const Place& place = places[static_cast<std::size_t>(index)];
        if (place.Missing <= 0 || !place.Slot) continue;
        fitting.clear();
        for (int value = 0; value < static_cast<int>(free.size()); ++value) {
            if (place.Slot->IsSuitableItem(*free[static_cast<std::size_t>(value)], false)) fitting.push_back(value);
        }
        for (int unit = 0; unit < place.Missing; ++unit) {
            const int key = static_cast<int>(keyPlace.size());
            // Maps a key back to its place: with 2, 0 and 1 units missing, keyPlace becomes {0, 0,
            // 2}.
            keyPlace.push_back(index);
            for (const int value : fitting) matching.SetLink(key, value);
        }
    }
    matching.Match();
    // Each place takes its matched items best first.
    std::vector<std::pair<int, int>> chosen;
    for (int key = 0; key < static_cast<int>(keyPlace.size()); ++key) {
        const int value = matching.GetLink(key);
        if (value >= 0) chosen.emplace_back(value, keyPlace[static_cast<std::size_t>(key)]);
    }
    // Pairs sort by item rank first, so appending them in this order leaves each place's list best
    // first.
    std::ranges::sort(chosen);
    std::vector<ItemList> added(places.size());
    for (const auto& [value, index] : chosen)
        added[static_cast<std::size_t>(index)].push_back(free[static_cast<std::size_t>(value)]);
    return added;
}

// Locked items and items held by a place are listed too, although Fill would pass over them.
ItemList Candidates(const ItemList& bag, const ItemSlot& slot, const Preference& preference) {
    ItemList candidates;
    for (const auto& item : bag) {
        if (item && slot.IsSuitableItem(*item, false)) candidates.push_back(item);
    }
    std::ranges::stable_sort(candidates, [&](const auto& a, const auto& b) { return preference(*a, *b) < 0; });
    return candidates;
}

bool IsHeldElsewhere(const ItemData& item, std::span<const Place> places, int index) {
    for (int other = 0; other < static_cast<int>(places.size()); ++other) {
        // A span of one place lets IsHeld test that place alone.
        if (other != index && IsHeld(item, places.subspan(static_cast<std::size_t>(other), 1))) return true;
    }
    return false;
}

// Applies the same item filter as Fill but does not look at Missing, so true does not mean that
// the slot has room.
bool HasUnselectedFitting(const ItemList& bag, const ItemSlot& slot, std::span<const Place> places) {
    return std::ranges::any_of(bag, [&](const auto& item) {
        return item && !item->Locked() && slot.IsSuitableItem(*item, false) && !IsHeld(*item, places);
    });
}

} // namespace Tarvish::SlotFilling
