/*
 * Defines the light component and names the four fields that describe it.
 */
#include "devtools/assettest/TestLight.h"

namespace Tarvish::AssetTest_PC {

DEFINE_COMPONENT(TestLight, Kind, LightColor, Intensity, Range);

} // namespace Tarvish::AssetTest_PC
