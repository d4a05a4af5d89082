/*
 * Defines the component side of an abstract scene; derived classes supply Play.
 */
#include "render/cutscene/SceneBase.h"

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(SceneBase);

} // namespace Tarvish::Cutscene
