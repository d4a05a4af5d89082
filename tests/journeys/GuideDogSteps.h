// The guide dog as the player meets it on a saved world: it comes to the player and leads them along.
#pragma once

namespace Tarvish::Testing {

class Player;

/// Waits for the dog to come to the player and show on screen in its own clips, and looks at it.
void MeetTheGuideDog(Player& player);

} // namespace Tarvish::Testing
