/*
 * Marks an animal on the map and picks the marker's colour from its life, role and level.
 * SetAnimal moves the Died subscription from the old animal to the new one; a new animal, a death
 * or a level change each lead to Recolor, which works the colour out afresh.
 */
#include "ui/screens/map/MapAnimalIndicator.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MapAnimalIndicator, _sprite);

namespace {

constexpr Color Rgba(int r, int g, int b, int a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

constexpr Color DeadColor = Rgba(32, 32, 32, 225);
constexpr Color WarpGuardColor = Rgba(171, 125, 255, 255);

/// From the weakest to the strongest: the highest level difference of each band, and its colour.
constexpr struct {
    int UpTo;
    Color Tint;
} Bands[] = {
    {-6, Rgba(150, 150, 150, 255)}, {-4, Rgba(111, 255, 91, 255)}, {1, Rgba(255, 216, 91, 255)},
    {3, Rgba(255, 128, 0, 255)},    {8, Rgba(255, 47, 0, 255)},
};
constexpr Color StrongestColor = Rgba(208, 0, 0, 255);

} // namespace

Color MapAnimalIndicator::ColorForLevelDifference(int difference) {
    // The first band that reaches the difference wins, so the table must stay in ascending order:
    // -5 falls in the -4 band, 2 in the 3 band, and 9 passes them all.
    for (const auto& band : Bands)
        if (difference <= band.UpTo) return band.Tint;
    return StrongestColor;
}

void MapAnimalIndicator::SetAnimal(AnimalBehavior* animal) {
    // Without this the former animal's death would still call this marker, and setting the same
    // animal twice would subscribe twice.
    if (AnimalBehavior* previous = _animal.Get()) previous->Died.Remove(this, &MapAnimalIndicator::OnAnimalDied);
    _animal = animal;
    _isWarpGuard = animal && animal->Role == AnimalManager::WarpGuardRole;
    CheckReveal = !_isWarpGuard;
    if (animal) animal->Died.Add(this, &MapAnimalIndicator::OnAnimalDied);
    SetTarget(animal ? animal->GetNode() : nullptr);
    Recolor();
}

void MapAnimalIndicator::OnAnimalDied(CharacterBehavior*, bool) {
    Recolor();
}

void MapAnimalIndicator::OnRefresh(Refresh refresh) {
    if (refresh == Refresh::LevelChanged) Recolor();
}

Color MapAnimalIndicator::CurrentColor() const {
    const AnimalBehavior* animal = _animal.Get();
    if (!animal) return Colors::White;
    // Death is tested before the role, so a dead warp guard turns dark as well.
    if (!animal->IsAlive()) return DeadColor;
    if (_isWarpGuard) return WarpGuardColor;
    // Without the statistics the player counts as level 0, and the animal's whole level becomes
    // the difference.
    const int player = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : 0;
    return ColorForLevelDifference(animal->Level - player);
}

void MapAnimalIndicator::Recolor() {
    _sprite->SetColor(CurrentColor());
}

} // namespace Tarvish
