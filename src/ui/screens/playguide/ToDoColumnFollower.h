// Moves the node it is on out of the way of the phone's to-do column, as the screens beside the column do of
// themselves: for a part of another screen that stands round one of theirs. It moves the node's anchors, which a
// node that comes and goes takes again each time it shows.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <utility>

namespace Tarvish {

class ToDoColumnFollower : public Component {
    COMPONENT(ToDoColumnFollower, Component)

protected:
    void OnStart() override;

private:
    void Follow(float widthRatio);

    /// The horizontal anchors' offsets where the template or a turn of the screen put them, and as last set here.
    std::optional<std::pair<int, int>> _rest;
    std::pair<int, int> _set;
};

} // namespace Tarvish
