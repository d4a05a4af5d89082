/*
 * Defines the component without linked fields; the header's handlers just pass events on.
 */
#include "ui/screens/devtools/cheats/CheatCommandMultiplyButton.h"

namespace Tarvish {

DEFINE_COMPONENT(CheatCommandMultiplyButton);

} // namespace Tarvish
