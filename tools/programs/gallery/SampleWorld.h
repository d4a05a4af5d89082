// What samples of model previews, of the build panels and of what floats over the world need of the game: its tables,
// its models and stages, every blueprint unlocked, and the world's camera.
#pragma once

#include <string>

namespace Tarvish {
class Node;
class PlayerBehavior;
} // namespace Tarvish

namespace Tarvish::Gallery {

/// Loads the tables and the precached models, and gives the scene its model stages.
void LoadModels();
/// The player's own figure, made with that entity id when no sample has made it yet; the screens that show or read the
/// player, as its own previews do, find it as the game's.
PlayerBehavior& BeLocalPlayer(const std::string& entityId);
/// Builds the recipe catalogue and has the server unlock every blueprint in it.
void UnlockBlueprints();
/// Waits until the structure's models in the viewer on this node have been built from their parts.
void AwaitModel(const Node* viewer);
/// The world's camera over the world's origin, which places what floats over the world, as gauges and tiles' words,
/// on the interface; the studio's own camera draws the picture. Nothing when there is one.
void WatchFromAbove(Node& screen);

} // namespace Tarvish::Gallery
