/*
 * Completes a card when the local player ends a move within a radius of a tile position. The tile
 * is converted to client space for the test, so player and place are compared in the same units.
 */
#include "logic/playguide/todos/FindTileToDo.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "world/terrain/Util.h"

namespace Tarvish::Logic::PlayGuide {

void FindTileToDo::OnAddItem() {
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveEnded.Add(this, &FindTileToDo::OnMoveEnded);
}

void FindTileToDo::OnRemoveItem() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveEnded.Remove(this, &FindTileToDo::OnMoveEnded);
}

Vector3 FindTileToDo::ClientPosition() const {
    return Terrain::Util::TilePositionToClientPosition(_pos);
}

void FindTileToDo::OnMoveEnded() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    Vector3 offset = player->CurrentPosition() - ClientPosition();
    // Height does not count: an offset of (3, 10, 4) becomes (3, 0, 4), whose length 5 still
    // satisfies a radius of 5.
    offset.y = 0;
    if (glm::length(offset) <= _triggerRadius) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
