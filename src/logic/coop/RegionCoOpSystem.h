// The co-op missions that all pioneers of an island work on together: their balloons on the map of the island the
// player is on, and the notices of a mission that starts or ends anywhere.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"

#include <string>

namespace Tarvish::Messages {
struct CurrentRegionCoOpTodos;
struct RegionCoOpTodoCompleted;
struct RegionCoOpTodoSpawned;
} // namespace Tarvish::Messages

namespace Tarvish::Logic {

class RegionCoOpSystem : public GameSystem<RegionCoOpSystem> {
    COMPONENT(RegionCoOpSystem, GameSystem)

public:
    /// The key of a mission's balloon.
    static std::string GenerateKey(const std::string& coOpId) { return "RegionCoOp." + coOpId; }

    void OnCurrentRegionCoOpTodos(const Messages::CurrentRegionCoOpTodos& record);
    void OnRegionCoOpTodoSpawned(const Messages::RegionCoOpTodoSpawned& record);
    void OnRegionCoOpTodoCompleted(const Messages::RegionCoOpTodoCompleted& record);

private:
    void OnAwake() override;
    static void AddAnnounceBalloon(const std::string& coOpId, Point2 tile);
    static void RemoveAnnounceBalloon(const std::string& coOpId);
};

} // namespace Tarvish::Logic
