#include "ui/framework/controls/text/DialogLabelBoxDecoration.h"

#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(DialogLabelBoxDecoration, _arrow, _fontPadding);

void DialogLabelBoxDecoration::SetPresetValue(const std::string& text) {
    _label->SetText(text);
}

LinkLayoutOption DialogLabelBoxDecoration::UpdateLayout(const TextBuilder&, int size) {
    const glm::ivec2 box = FitBox(size - _fontPadding);
    _arrow->GetNode()->SetLocalPosition({-(box.x + _arrow->Width()) / 2.0f, 0, 0});
    return {.Offset = static_cast<float>(-_fontPadding)};
}

} // namespace Tarvish
