/*
 * Hashes integers into repeatable numbers, searches node trees and runs calls after a delay. Both
 * searches share one recursive walk and differ in the test they hand it; the delayed call hands
 * its function to a coroutine that the owner runs.
 */
#include "core/scene/QUtility.h"

#include <bit>
#include <limits>
#include <xxhash.h>

namespace Tarvish::QUtility {
namespace {

// Changing this changes the result of every call that passes no seed of its own.
constexpr XXH32_hash_t HashSeed = 1;
static_assert(std::endian::native == std::endian::little, "the hashes are taken over little-endian integers");

/// Walks depth first until `accept` answers true, and returns that node.
template <class Accept>
Node* Search(Node* node, Inactive inactive, const Accept& accept) {
    if (accept(*node)) return node;
    for (int index = 0; index < node->ChildCount(); ++index) {
        Node* child = node->Child(index);
        // Drops the whole subtree, active descendants included. The starting node is tested before
        // this check, so it can match even when inactive.
        if (inactive == Inactive::Skip && !child->IsActiveSelf()) continue;
        if (Node* found = Search(child, inactive, accept)) return found;
    }
    return nullptr;
}

} // namespace

int GetRandomHash(int x, int y) {
    const std::int32_t pair[] = {x, y};
    return static_cast<int>(XXH32(pair, sizeof pair, HashSeed));
}

int GetRandomHashRange(int min, int max, int key) {
    return GetRandomHashRange(min, max, key, HashSeed);
}

int GetRandomHashRange(int min, int max, int key, std::uint32_t seed) {
    if (max <= min) return min;
    // The 64-bit width keeps the subtraction from overflowing and the remainder unsigned in
    // effect: with min -2, max 3 and a hash of 13, 13 % 5 is 3 and the result 1.
    return static_cast<int>(min + XXH32(&key, sizeof key, seed) % (std::int64_t{max} - min));
}

Node* FindObjectByName(Node* entity, std::string_view name, Inactive inactive) {
    return entity ? Search(entity, inactive, [&](const Node& node) { return node.Name == name; }) : nullptr;
}

Node* FindTransformByDist(Node* entity, Vector3 position, std::string_view prefix, Inactive inactive) {
    if (!entity) return nullptr;
    Node* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    // The test always answers false, so the walk visits every eligible node instead of stopping at
    // the first match. On equal distances the earlier node stays.
    Search(entity, inactive, [&](Node& node) {
        if (!node.Name.starts_with(prefix)) return false;
        if (const float distance = glm::distance(node.Position(), position); distance < shortest) {
            nearest = &node;
            shortest = distance;
        }
        return false;
    });
    return nearest;
}

void DelayedCall(Component* owner, std::function<void()> function, float delay) {
    if (!function) return;
    if (delay < 0) return function();
    owner->StartRoutine(CoDelayedCall(std::move(function), delay));
}

// The function is taken by value so that the coroutine holds its own copy while it waits.
Routine CoDelayedCall(std::function<void()> function, float delay) {
    if (!function) co_return;
    co_await Seconds(delay);
    function();
}

} // namespace Tarvish::QUtility
