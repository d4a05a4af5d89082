/*
 * Defines the component, handing its two settings to the component macro.
 */
#include "actors/model/RootMotionExporter.h"

namespace Tarvish {

DEFINE_COMPONENT(RootMotionExporter, RootMotionBoneName, RootMotionForward);

} // namespace Tarvish
