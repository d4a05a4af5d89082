// Sends the repairs of items and placed structures, and turns the server's answer into the repair gauge and motion
// and a yes or no for whoever asked.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace Tarvish::Messages {
struct Cost;
}

namespace Tarvish {

class RepairSystem : public GameSystem<RepairSystem> {
    COMPONENT(RepairSystem, GameSystem)

public:
    using OnResult = Callback<void(bool succeeded)>;

    static void RepairItem(const std::string& itemId, const std::vector<std::string>& kitItemIds, OnResult onResult);
    static void RepairArtifact(const std::string& entityId, Point2 tile, const std::vector<std::string>& kitItemIds,
                               OnResult onResult);
    /// Paid at once; what it did comes with the structure's next state.
    static void RepairImmediate(const std::string& entityId, Point2 tile, const Messages::Cost& cost);
};

} // namespace Tarvish
