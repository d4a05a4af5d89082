// What samples of model previews and of the build panels need of the game: its tables, its models and stages, and
// every blueprint unlocked.
#pragma once

namespace Tarvish {
class Node;
}

namespace Tarvish::Gallery {

/// Loads the tables and the precached models, and gives the scene its model stages.
void LoadModels();
/// Builds the recipe catalogue and has the server unlock every blueprint in it.
void UnlockBlueprints();
/// Waits until the structure's models in the viewer on this node have been built from their parts.
void AwaitModel(const Node* viewer);

} // namespace Tarvish::Gallery
