// An animal on the map, coloured by how its level compares with the player's; a warp guard shows at any distance.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/map/MapIndicator.h"

namespace Tarvish {

class AnimalBehavior;
class CharacterBehavior;
class UISprite;

class MapAnimalIndicator : public MapIndicator {
    COMPONENT(MapAnimalIndicator, MapIndicator)

public:
    void SetAnimal(AnimalBehavior* animal);
    void OnRefresh(Refresh refresh) override;
    /// The marker's colour for an animal so many levels above the player (negative below).
    static Color ColorForLevelDifference(int difference);
    Color CurrentColor() const;

private:
    void Recolor();
    void OnAnimalDied(CharacterBehavior*, bool);

    Link<UISprite> _sprite;
    Ref<AnimalBehavior> _animal;
    bool _isWarpGuard = false;
};

} // namespace Tarvish
