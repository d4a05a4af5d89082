// Small services of the whole client: repeatable random numbers, searches below a node, and calls after a delay.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Tarvish::QUtility {

// Equal inputs give equal numbers on every device and in every run. Any thread may call these.
int GetRandomHash(int x, int y);
/// In [min, max); `min` when that range is empty.
int GetRandomHashRange(int min, int max, int key);
int GetRandomHashRange(int min, int max, int key, std::uint32_t seed);

/// The first node of that name: the entity itself, then its descendants depth first.
Node* FindObjectByName(Node* entity, std::string_view name, Inactive inactive = Inactive::Skip);

/// Of the entity and its descendants whose names begin with `prefix`, the one nearest to a world position.
Node* FindTransformByDist(Node* entity, Vector3 position, std::string_view prefix = {},
                          Inactive inactive = Inactive::Skip);

/// Calls after `delay` seconds of game time, unless the owner is destroyed or deactivated first. A delay of 0 waits
/// for the next frame; a negative one does not wait.
void DelayedCall(Component* owner, std::function<void()> function, float delay);
Routine CoDelayedCall(std::function<void()> function, float delay);

/// Clones the asset and returns the clone's component; null for no asset.
template <class T>
T* Instantiate(const Node* asset, Node* parent = nullptr) {
    return asset ? asset->Clone(parent)->Get<T>() : nullptr;
}

} // namespace Tarvish::QUtility
