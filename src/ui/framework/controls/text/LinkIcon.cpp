#include "ui/framework/controls/text/LinkIcon.h"

#include "ui/framework/utility/UIUtility.h"

namespace Tarvish {

DEFINE_COMPONENT(LinkIcon);

LinkLayoutOption LinkIcon::UpdateLayout(const TextBuilder&, int size) {
    if (!_shape) _shape = GetWidth() / GetHeight();
    SetDimensions(static_cast<int>(size * *_shape), size);
    return {};
}

void LinkIcon::OnClick() {
    UIUtility::OpenUri({}, _link);
}

} // namespace Tarvish
