// The templates from which player characters are built.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/templates/Templates.h"

namespace Tarvish {

class PlatformResources : public Singleton<PlatformResources> {
    COMPONENT(PlatformResources, Singleton)

public:
    TemplateRef FemaleReference{"characters/player_female"};
    TemplateRef MaleReference{"characters/player_male"};
};

} // namespace Tarvish
