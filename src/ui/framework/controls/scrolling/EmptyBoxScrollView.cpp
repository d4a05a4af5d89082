/*
 * Makes asking for a widget a logic_error; lengths come from Size() instead.
 */
#include "ui/framework/controls/scrolling/EmptyBoxScrollView.h"

#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(EmptyBoxScrollView);

UIWidget* EmptyBoxScrollView::GetNode(int) {
    throw std::logic_error("a box view has no nodes");
}

} // namespace Tarvish
