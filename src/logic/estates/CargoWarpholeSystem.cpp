/*
 * Sends the cargo warphole requests over the frontend connection and hands the typed answers to
 * the caller's callbacks. Nothing is cached, so each call asks the server again. Each request
 * names its warphole by entity id together with tile.
 */
#include "logic/estates/CargoWarpholeSystem.h"

#include "logic/interaction/InteractionObject.h"
#include "net/Connections.h"
#include "net/messages/map/Cargo.h"

namespace Tarvish {

DEFINE_COMPONENT(CargoWarpholeSystem);

// Takes no callback: the caller learns nothing of the outcome from this call.
void CargoWarpholeSystem::ActivateCargoReceiver(const std::string& entityId, Point2 tile) {
    Connections::Frontend()
        .Send(Messages::ActivateCargoReceiver{.EntityId = entityId, .Tile = tile})
        .Awaited(Instance().Get());
}

void CargoWarpholeSystem::GetCargoReceivers(InteractionObject& target,
                                            Callback<void(const Messages::CargoReceivers&)> onResult) {
    // The casts drop the fraction, so a position of 12.7 becomes tile 12.
    const Vector2 tile = target.Tile();
    GetCargoReceivers(target.EntityId(), Point2(static_cast<int>(tile.x), static_cast<int>(tile.y)),
                      std::move(onResult));
}

void CargoWarpholeSystem::GetCargoReceivers(const std::string& entityId, Point2 tile,
                                            Callback<void(const Messages::CargoReceivers&)> onResult) {
    Connections::Frontend()
        .Send(Messages::GetCargoReceivers{.EntityId = entityId, .Tile = tile})
        .On<Messages::CargoReceivers>(Instance().Get(), [onResult](const Messages::CargoReceivers& receivers) {
            // The callback may be empty; the answer is then dropped.
            if (onResult) onResult(receivers);
        });
}

// The receiver only supplies the address: its region id, tile and entity id. On success both
// callbacks run; on a refusal only onAnswered does, which makes it the place to end a wait.
void CargoWarpholeSystem::SendCargo(const std::string& entityId, Point2 tile, const Messages::CargoReceiver& receiver,
                                    const std::vector<std::string>& itemIds,
                                    Callback<void(const Messages::CargoReceiver&)> onSuccess, Callback<> onAnswered) {
    Connections::Frontend()
        .Send(Messages::SendCargo{
            .EntityId = entityId,
            .Tile = tile,
            .ItemIds = itemIds,
            .Destination = {.RegionId = receiver.Region.Id, .Tile = receiver.Tile, .EntityId = receiver.EntityId}})
        .On<Messages::CargoReceiver>(Instance().Get(),
                                     [onSuccess](const Messages::CargoReceiver& answer) {
                                         if (onSuccess) onSuccess(answer);
                                     })
        .All(Instance().Get(), [onAnswered] {
            if (onAnswered) onAnswered();
        });
}

// onResult runs only for a ReceivedItems answer, so a caller that shows a wait cannot rely on it
// to end after a refusal.
void CargoWarpholeSystem::GetReceivedItems(const std::string& entityId, Point2 tile,
                                           Callback<void(const Messages::ReceivedItems&)> onResult) {
    Connections::Frontend()
        .Send(Messages::GetReceivedItems{.EntityId = entityId, .Tile = tile})
        .On<Messages::ReceivedItems>(Instance().Get(), [onResult](const Messages::ReceivedItems& items) {
            if (onResult) onResult(items);
        });
}

} // namespace Tarvish
