// Puts dressed players into a scene without a server, and a camera that sees them.
#pragma once

#include "engine/math/Vector.h"

namespace Tarvish {

class Camera;
class PlayerBehavior;

namespace Testing {

/// Undressed and standing, with its clips.
PlayerBehavior& MakePlayer(bool isMale = true, Vector3 position = {});
/// Asks for a job's outfit, hair and colours, which differ with `variation`.
void Dress(PlayerBehavior& player, int variation);

/// As narrow as the game's camera, with `span` units in the height of the picture. It faces the front of a player.
Camera& MakeCamera(Vector3 target = {0, 90, 0}, float span = 870, float pitch = 40, float yaw = 180);

} // namespace Testing
} // namespace Tarvish
