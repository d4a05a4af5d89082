/*
 * Defines the component with its three anchor links as fields.
 */
#include "render/cutscene/CameraAnimation.h"

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(CameraAnimation, CameraOrigin, CameraTarget, BoxLocation);

} // namespace Tarvish::Cutscene
