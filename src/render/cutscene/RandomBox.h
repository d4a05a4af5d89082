// Names the two ends of a random box's tape, between which the player drags to open it.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish::Cutscene {

class RandomBox : public Component {
    COMPONENT(RandomBox, Component)

public:
    Link<Node> TapeBeginning;
    Link<Node> TapeEnd;
};

} // namespace Tarvish::Cutscene
