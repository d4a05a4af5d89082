// Completes a while after the player first starts to move.
#pragma once

#include "logic/playguide/ToDoBase.h"

namespace Tarvish::Logic::PlayGuide {

class MovePlayerToDo : public ToDoBase {
public:
    explicit MovePlayerToDo(float checkTime) : CheckTime(checkTime) {}

    /// Seconds after the first start.
    float CheckTime = 0;

    void OnAddItem() override;
    void OnRemoveItem() override;
    void Process() override;

private:
    void OnMoveStarted();

    double _completeTime = -1;
};

} // namespace Tarvish::Logic::PlayGuide
