/*
 * Registers the abstract overlay component, which links no fields itself.
 */
#include "ui/screens/cutscene/CutsceneUIBase.h"

namespace Tarvish {

DEFINE_COMPONENT(CutsceneUIBase);

} // namespace Tarvish
