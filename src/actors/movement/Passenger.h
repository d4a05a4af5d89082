// Marks a character that rides along with another, who steers.
#pragma once

#include "actors/character/Rider.h"

namespace Tarvish {

class Passenger : public Rider {
    COMPONENT(Passenger, Rider)
};

} // namespace Tarvish
