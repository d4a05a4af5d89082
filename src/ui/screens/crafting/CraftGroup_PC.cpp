/*
 * Registers the PC face, which adds no behaviour to CraftGroupBase.
 */
#include "ui/screens/crafting/CraftGroup_PC.h"

namespace Tarvish {

DEFINE_COMPONENT(CraftGroup_PC);

} // namespace Tarvish
