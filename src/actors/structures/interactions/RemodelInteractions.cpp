// Remodelling a structure from the interaction menu.
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/skills/SkillSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/remodel/SelectModularPartTexturePopup.h"
#include "ui/screens/building/remodel/SelectRemodelingPartPopup.h"

namespace Tarvish::Logic::Interactions {

// Online mode opens SelectRemodelingPartPopup and the other modes open
// SelectModularPartTexturePopup. Both need a blueprint that was found and is available, so a null
// blueprint counts as unavailable.
void ArtifactInteractions::RemodelArtifact(Artifact& artifact) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    const bool available = blueprint && blueprint->Available;
    if (GameManager::ClusterMode == ClusterMode::Online) {
        // The skill hint comes before the shared exit below, because a structure whose blueprint
        // is fine but which has no ModularArtifact component leaves there without a message.
        if (!available) SkillSystem::SkillNeeded(SkillSystem::Instance()->FindBlueprintSkill(artifact.BlueprintId));
        if (!available || !artifact.GetArtifactComponent<ModularArtifact>()) return;
        if (auto* popup = UIManager::Popup()->Tooltip<SelectRemodelingPartPopup>()) popup->Show(artifact);
        return;
    }
    // Outside online mode an unavailable blueprint ends the call silently.
    if (!available) return;
    if (auto* popup = UIManager::Popup()->Tooltip<SelectModularPartTexturePopup>()) popup->Show(artifact);
}

} // namespace Tarvish::Logic::Interactions
