/*
 * Registers a component that adds no behaviour of its own to Rider.
 */
#include "actors/movement/Passenger.h"

namespace Tarvish {

DEFINE_COMPONENT(Passenger);

} // namespace Tarvish
