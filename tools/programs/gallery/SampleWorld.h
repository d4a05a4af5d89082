// What samples of model previews and of the build panels need of the game: its tables, its models and stages, and
// every blueprint unlocked.
#pragma once

namespace Tarvish::Gallery {

/// Loads the tables and the precached models, and gives the scene its model stages.
void LoadModels();
/// Builds the recipe catalogue and has the server unlock every blueprint in it.
void UnlockBlueprints();

} // namespace Tarvish::Gallery
