/*
 * Registers the component, which has no fields of its own.
 */
#include "ui/screens/prologue/ProloguePlayerHudGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(ProloguePlayerHudGroup);

} // namespace Tarvish
