/*
 * Registers the component together with the two fields that its getters return.
 */
#include "ui/framework/utility/UICursorChangable.h"

namespace Tarvish {

DEFINE_COMPONENT(UICursorChangable, _isCursorChangable, _specifiedCursorType);

} // namespace Tarvish
