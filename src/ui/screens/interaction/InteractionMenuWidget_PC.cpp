#include "ui/screens/interaction/InteractionMenuWidget_PC.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidget_PC, Index, Empty);

} // namespace Tarvish
