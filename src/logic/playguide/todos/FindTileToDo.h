// Completes when a move ends close enough to a place.
#pragma once

#include "engine/math/Vector.h"
#include "logic/playguide/ToDoBase.h"

namespace Tarvish::Logic::PlayGuide {

class FindTileToDo : public ToDoBase {
public:
    FindTileToDo(Vector2 tile, float radius) : _pos(tile), _triggerRadius(radius) {}

    void OnAddItem() override;
    void OnRemoveItem() override;
    /// Where the place is, in the client's space.
    Vector3 ClientPosition() const;

private:
    void OnMoveEnded();

    /// In fractional tiles.
    Vector2 _pos;
    float _triggerRadius = 0;
};

} // namespace Tarvish::Logic::PlayGuide
