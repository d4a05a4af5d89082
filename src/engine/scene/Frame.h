// One turn of the game loop, and the points in it where the engine's services do their work.
#pragma once

#include "engine/base/Event.h"

namespace Tarvish::Frame {

/// In the order of the frame; the comments give what happens in between.
enum class Phase {
    // Clocks, input, work posted by other threads, scene loading.
    Input,
    // Starts, fixed steps, each with:
    FixedStep,
    // Updates, routines.
    Animation,
    // Late updates.
    Effects,
    Panels,
    Render,
    // End-of-frame routines.
    Present,
    // Destruction.
};

Event<>& On(Phase phase);

/// Runs a whole frame that lasts `seconds`.
void Step(double seconds);

} // namespace Tarvish::Frame
