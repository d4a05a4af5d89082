/*
 * Binds a plate to a creature and switches its icon. Initialize must come before SetStatusIcon, as
 * it decides whether icons are allowed; it sets all it keeps anew, so a pooled plate carries
 * nothing over from its last creature.
 */
#include "ui/screens/hud/plates/AnimalFloatingControl.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/HumanBehavior.h"
#include "actors/pets/PetAI.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimalFloatingControl, _statusIcon);

void AnimalFloatingControl::Initialize(AnimalBehavior* animal) {
    Animal = animal;
    Pet = animal ? animal->GetNode()->Get<PetAI>() : nullptr;
    _hideStatusIcon = dynamic_cast<HumanBehavior*>(animal) != nullptr;
}

void AnimalFloatingControl::SetStatusIcon(const SpriteData& icon) {
    const bool shown = !_hideStatusIcon && !icon.Sprite.empty();
    _statusIcon->GetNode()->SetActive(shown);
    if (shown) icon.Set(*_statusIcon);
}

} // namespace Tarvish
