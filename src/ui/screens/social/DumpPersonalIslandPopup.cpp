/*
 * Registers a popup that adds only a drag lock to TooltipBase.
 */
#include "ui/screens/social/DumpPersonalIslandPopup.h"

namespace Tarvish {

DEFINE_COMPONENT(DumpPersonalIslandPopup);

} // namespace Tarvish
