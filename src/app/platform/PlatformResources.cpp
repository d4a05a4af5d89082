/*
 * Defines the PlatformResources component with its two character template references.
 */
#include "app/platform/PlatformResources.h"

namespace Tarvish {

DEFINE_COMPONENT(PlatformResources, FemaleReference, MaleReference);

} // namespace Tarvish
