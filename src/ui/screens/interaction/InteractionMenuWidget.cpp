#include "ui/screens/interaction/InteractionMenuWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuWidget);

} // namespace Tarvish
