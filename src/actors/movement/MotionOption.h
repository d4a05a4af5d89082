// The flags of a movement that tell how its motion is played.
#pragma once

#include <cstdint>

namespace Tarvish::MotionOption {

/// Plain numbers, since a movement carries them as a byte.
enum : std::uint8_t {
    NORMAL = 0,
    LOOPING = 1,
    ALIGN_TO_PATH = 2,
    SNAP_ANGLE_BEGIN = 4,
    IN_PLACE_MOTION = 8,
    REVERSE = 16,
    /// A player's own client chose the motion, and sends it again with every piece of the path.
    PC_CLIENTSIDE_MOTION = 32,
    PHYSICAL_FORCED = 64,
    USE_LOCAL_ROOT_YAW = 128,
};

} // namespace Tarvish::MotionOption
