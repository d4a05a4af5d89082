/*
 * Defines the component with the tape's two ends as fields.
 */
#include "render/cutscene/RandomBox.h"

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(RandomBox, TapeBeginning, TapeEnd);

} // namespace Tarvish::Cutscene
