// The animal kinds of this island that the player has discovered, and the search for new ones nearby.
#pragma once

#include "net/messages/map/Exploration.h"

#include <unordered_set>

namespace Tarvish::Logic::Map {

class DiscoverInfo {
public:
    /// The search radius, in world units.
    static constexpr float DiscoverForAnimal = 500;

    void Set(const Messages::DiscoveryInfo& info);
    /// Once a frame; searches once a second.
    void Process();
    bool IsDiscovered(uint16_t entityType) const { return _discoveredEntityTypes.contains(entityType); }
    /// Whether any kind of the record is still to be found.
    bool HasUndiscovered() const;

private:
    void SearchNearAnimals();
    /// The reward alarm of a kind found for the first time.
    static void ShowDiscovered(uint16_t entityType, bool isHuman);

    Messages::DiscoveryInfo _info;
    std::unordered_set<uint16_t> _discoveredEntityTypes;
    float _refreshAt = 0;
};

} // namespace Tarvish::Logic::Map
