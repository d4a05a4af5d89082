#include "ui/screens/interaction/InteractionMenuWidget_PC.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidget_PC);

} // namespace Tarvish
