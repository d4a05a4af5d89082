/*
 * Writes a sprinkler's charges and sprinkling time into the "Sprinkle" entry of the interaction
 * menu. One path fills the menus of a freshly touched target and leaves applying them to the
 * caller; the other, OnUpdateState, changes the current menus when a new state arrives and applies
 * them itself. Both build the entry with the same helper, so they cannot drift apart.
 */
#include "actors/structures/parts/Sprinklable.h"

#include "data/constants/Constants.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"

namespace Tarvish {

// Works on its own copy of the entry and changes just these two values. The duration comes from
// the shared constants, not from the single sprinkler.
InteractionMenuData Sprinklable::SetSprinklerMenu(InteractionMenuData menu, const Messages::SprinklerState& sprinkler) {
    menu.Count = sprinkler.ChargeCount;
    menu.Duration = static_cast<float>(Yaml::Constants::Instance()->Sprinkler.SprinkleWater.Duration);
    return menu;
}

void Sprinklable::SetSprinklerMenu(InteractionMenuList& menus, const InteractionObject& target) {
    const int index = menus.IndexOf(InteractionData::Interaction::Sprinkle);
    if (index < 0) return;
    const Tarvish::Artifact* artifact = target.Target() ? target.Target()->Get<Tarvish::Artifact>() : nullptr;
    if (!artifact || !artifact->ArtifactState.Sprinkler) return;
    menus.Set(index, SetSprinklerMenu(menus[index], *artifact->ArtifactState.Sprinkler));
}

bool Sprinklable::OnUpdateState(double) {
    const auto& sprinkler = Artifact->ArtifactState.Sprinkler;
    if (!sprinkler || !InteractionSystem::HasInstance()) return false;
    InteractionSystem& system = *InteractionSystem::Instance();
    const InteractionObject* target = system.Target();
    // The menu list belongs to the current target, so a sprinkler that is not the target must
    // leave it alone.
    if (!target || target->EntityId() != EntityId()) return false;
    InteractionMenuList& menus = system.MenuList();
    const int index = menus.IndexOf(InteractionData::Interaction::Sprinkle);
    if (index < 0) return false;
    menus.Set(index, SetSprinklerMenu(menus[index], *sprinkler));
    menus.Apply();
    return false;
}

} // namespace Tarvish
