// Remodelling a structure from the interaction menu.
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/remodel/SelectModularPartTexturePopup.h"

namespace Tarvish::Logic::Interactions {

void ArtifactInteractions::RemodelArtifact(Artifact& artifact) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    const bool available = blueprint && blueprint->Available;
    if (GameManager::ClusterMode == ClusterMode::Online) {
        // TODO(skills): the skill-needed notice, with the blueprint's owner skill when it has one
        if (!available || !artifact.GetArtifactComponent<ModularArtifact>()) return;
        // TODO(crafting sites): the remodelling part popup, which hands the chosen part to the crafting screen
        return;
    }
    if (!available) return;
    if (auto* popup = UIManager::Popup()->Tooltip<SelectModularPartTexturePopup>()) popup->Show(artifact);
}

} // namespace Tarvish::Logic::Interactions
