/*
 * Registers the blueprint tables and works out a structure's default display from the blueprint's
 * own look, the default look of each slot and the components of the matching prototype.
 */
#include "data/structures/Blueprints.h"

#include "core/collections/Collections.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/util/TableRegistry.h"
#include "net/messages/structures/ArtifactDisplay.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(BlueprintDict, "/assets/building/blueprints");
REGISTER_TABLE(BlueprintRemodelingsDict, "/assets/building/blueprint_remodelings");

const ArtifactLook* BlueprintSlot::GetDefaultLook() const {
    const ArtifactLook* named = Collections::TryGet(looks, default_look_tag);
    // A named look without a model key is passed over for the first look, whose own key is not
    // checked.
    if (named && !named->model_key.empty()) return named;
    return looks.empty() ? nullptr : &looks.begin()->second;
}

Messages::ArtifactDisplay BlueprintDict::GetDefaultDisplay(const std::string& blueprintId) {
    Messages::ArtifactDisplay display;
    const Blueprint& blueprint = GetOrEmpty(blueprintId);
    // Set before the slots, so a slot whose id is "common" replaces it.
    if (!blueprint.default_look.empty()) display.Parts["common"] = blueprint.default_look;
    for (const BlueprintSlot& slot : blueprint.slots) {
        if (const ArtifactLook* look = slot.GetDefaultLook()) display.Parts[slot.slot_id] = look->model_key;
    }
    const ArtifactPrototype* structure = ArtifactPrototypeDict::FindByBlueprint(blueprintId);
    // The component may stand in either of the prototype's lists.
    if (structure && structure->HasComponent("Modular")) display.AddOns[0] = {"", "door"};
    return display;
}

} // namespace Tarvish::Yaml
