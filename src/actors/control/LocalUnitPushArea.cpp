/*
 * Holds a table of circles round animals, keyed by entity id, and finds for a point the one that
 * pushes hardest. The animal manager's events fill and empty the table once the game is ready, and
 * queries only read it.
 */
#include "actors/control/LocalUnitPushArea.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/character/CharacterBehavior.h"
#include "app/GameManager.h"
#include "data/pets/Animals.h"

namespace Tarvish {

void LocalUnitPushArea::SubscribeAnimals() {
    GameManager::Instance()->AddOnReady(this, [this] {
        if (!AnimalManager::HasInstance()) return;
        AnimalManager::Instance()->AnimalAppeared.Add(this, [this](AnimalBehavior* animal) { OnAppearAnimal(animal); });
        AnimalManager::Instance()->AnimalDisappeared.Add(this,
                                                         [this](AnimalBehavior* animal) { OnDisappearAnimal(animal); });
    });
}

void LocalUnitPushArea::OnAppearAnimal(CharacterBehavior* animal) {
    // The radius is fixed here from the table row and the node's x scale; a scale changed later
    // counts only when the animal appears again, which replaces the entry.
    if (const auto* row = Yaml::AnimalYaml::Get(animal->EntityTypeId))
        _units[animal->EntityId] = {animal, row->BoundRadius * animal->GetNode()->LocalScale().x};
}

void LocalUnitPushArea::OnDisappearAnimal(CharacterBehavior* animal) {
    _units.erase(animal->EntityId);
}

std::optional<LocalUnitPushArea::Push> LocalUnitPushArea::ProcessUnitPush(Vector3 position) const {
    Push strongest;
    for (const auto& [id, unit] : _units) {
        if (const Push push = unit.Process(position); push.Power > strongest.Power) strongest = push;
    }
    return strongest.Power > 0 ? std::optional(strongest) : std::nullopt;
}

LocalUnitPushArea::Push LocalUnitPushArea::Unit::Process(Vector3 position) const {
    if (!Target || !Target->IsAlive()) return {};
    const Vector3 away = position - Target->CurrentPosition();
    const float distance = glm::length(away);
    if (distance >= Radius) return {};
    // With a radius of 100, a distance of 50 gives 1 - 0.25 = 0.75. The test above also keeps a
    // zero radius from reaching this division.
    return {Normalized(away), 1 - (distance / Radius) * (distance / Radius)};
}

} // namespace Tarvish
