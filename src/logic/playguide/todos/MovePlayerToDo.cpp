/*
 * Completes a card a set time after the player first starts to move. The start only sets a
 * deadline; Process has to be called again later to notice that it has passed.
 */
#include "logic/playguide/todos/MovePlayerToDo.h"

#include "actors/control/PlayerController.h"
#include "engine/base/Time.h"

namespace Tarvish::Logic::PlayGuide {

void MovePlayerToDo::OnAddItem() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Add(this, &MovePlayerToDo::OnMoveStarted);
}

void MovePlayerToDo::OnRemoveItem() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Remove(this, &MovePlayerToDo::OnMoveStarted);
    // A negative time means that no deadline is set, so Process does nothing and a card added
    // again waits for a new start.
    _completeTime = -1;
}

void MovePlayerToDo::OnMoveStarted() {
    // Only the first start counts: the player need not keep walking.
    PlayerController::Instance()->MoveStarted.Remove(this, &MovePlayerToDo::OnMoveStarted);
    _completeTime = Time::Now() + CheckTime;
}

void MovePlayerToDo::Process() {
    if (_completeTime > 0 && Time::Now() >= _completeTime) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
