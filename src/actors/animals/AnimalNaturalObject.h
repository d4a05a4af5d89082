// A natural object on the tile grid whose model is an animal's body: a carcass, shown dead.
#pragma once

#include "actors/naturals/NaturalPrefabObject.h"

namespace Tarvish {

class AnimalNaturalObject : public NaturalPrefabObject {
    COMPONENT(AnimalNaturalObject, NaturalPrefabObject)

protected:
    void OnSetEntity() override;
    void OnUpdateEntityId() override;
};

} // namespace Tarvish
