// Saves the player's personal island from the game server as a world of the local server, to be played offline.
#pragma once

namespace Tarvish {

namespace Messages {
struct DumpedPersonalIsland;
}

namespace PersonalIslandDump {

/// Asks the server for the island, saves it, and tells the player how that went.
void Request();

/// Writes the world and its character into their slot of the current cluster, replacing what is there. False when
/// either could not be written.
[[nodiscard]] bool Save(const Messages::DumpedPersonalIsland& island);

} // namespace PersonalIslandDump
} // namespace Tarvish
