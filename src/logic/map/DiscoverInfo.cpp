#include "logic/map/DiscoverInfo.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace Tarvish::Logic::Map {

void DiscoverInfo::Set(const Messages::DiscoveryInfo& info) {
    _info = info;
    _discoveredEntityTypes.clear();
    for (const auto& [type, discovered] : info.AnimalTypes)
        if (discovered) _discoveredEntityTypes.insert(type);
}

bool DiscoverInfo::HasUndiscovered() const {
    return std::ranges::any_of(_info.AnimalTypes, [](const auto& pair) { return !pair.second; });
}

void DiscoverInfo::Process() {
    const float now = static_cast<float>(Time::Now());
    if (now < _refreshAt) return;
    _refreshAt = now + 1;
    SearchNearAnimals();
}

void DiscoverInfo::SearchNearAnimals() {
    if (!HasUndiscovered()) return;
    // TODO(animals): report each undiscovered kind of enemy animal within DiscoverForAnimal through
    // MapSystem::DiscoverAnimalType, forget it again when that fails, and show the reward alarm AnimalDiscovered
    // with "새로운 적 발견" for a person or "새로운 동물 발견" otherwise.
}

} // namespace Tarvish::Logic::Map
