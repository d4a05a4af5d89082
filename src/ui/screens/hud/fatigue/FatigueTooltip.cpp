#include "ui/screens/hud/fatigue/FatigueTooltip.h"

namespace Tarvish {

DEFINE_COMPONENT(FatigueTooltip);

} // namespace Tarvish
