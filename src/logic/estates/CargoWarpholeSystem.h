// The requests of cargo warpholes, which send items from the bag to a receiving warphole on the player's own estate
// or the tribe's, where they arrive after a warp time; each hands its answer to the caller.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace Tarvish {

class InteractionObject;

namespace Messages {
struct CargoReceiver;
struct CargoReceivers;
struct ReceivedItems;
} // namespace Messages

class CargoWarpholeSystem : public GameSystem<CargoWarpholeSystem> {
    COMPONENT(CargoWarpholeSystem, GameSystem)

public:
    static void ActivateCargoReceiver(const std::string& entityId, Point2 tile);
    /// The receivers that the warphole can send to, and the price of a size unit.
    static void GetCargoReceivers(InteractionObject& target, Callback<void(const Messages::CargoReceivers&)> onResult);
    static void GetCargoReceivers(const std::string& entityId, Point2 tile,
                                  Callback<void(const Messages::CargoReceivers&)> onResult);
    /// Answered with the receiver's new room; `onAnswered` hears any answer, a refusal too.
    static void SendCargo(const std::string& entityId, Point2 tile, const Messages::CargoReceiver& receiver,
                          const std::vector<std::string>& itemIds,
                          Callback<void(const Messages::CargoReceiver&)> onSuccess, Callback<> onAnswered = {});
    /// What is on its way to the warphole and what has arrived.
    static void GetReceivedItems(const std::string& entityId, Point2 tile,
                                 Callback<void(const Messages::ReceivedItems&)> onResult);
};

} // namespace Tarvish
