// The stones shown on a catapult's turret: none, a few or a full load.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CatapultMagazine : public Component {
    COMPONENT(CatapultMagazine, Component)

public:
    NESTED_ENUM(Quantity, None, Many, Full);

    void UpdateMagazine(Quantity quantity);

private:
    Ref<Node> _modelMany;
    Ref<Node> _modelFull;
};

} // namespace Tarvish
