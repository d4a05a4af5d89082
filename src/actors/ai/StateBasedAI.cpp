/*
 * Defines the component base of the state machines, listing Master.
 */
#include "actors/ai/StateBasedAI.h"

namespace Tarvish {

DEFINE_COMPONENT(StateBasedAIBase, Master);

} // namespace Tarvish
