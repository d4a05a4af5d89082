#include "ui/framework/controls/text/LabelBoxDecoration.h"

#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(LabelBoxDecoration, _label, _background, _hPaddingRatio, _vPaddingRatio);

void LabelBoxDecoration::SetPresetValue(const std::string& text) {
    if (!_plainColor) _plainColor = _background->GetColor();
    // The "=" of an icon tag in a plain text does not make a key: "[" is no part of one.
    const auto parameters = ParamsDictionary::MakeParams(text);
    _label->SetText(parameters ? parameters->Get("text") : text);

    const std::string code = parameters ? parameters->Get("color") : std::string();
    const bool isColor = (code.size() == 6 || code.size() == 8) && TesselText::IsColorEncoded(code, 0, code.size());
    _background->SetColor(isColor ? TesselText::ParseColor32(code) : *_plainColor);
}

glm::ivec2 LabelBoxDecoration::FitBox(int fontSize) {
    _label->SetFontSize(fontSize);
    const glm::ivec2 padding = Vector2(_hPaddingRatio, _vPaddingRatio) * (fontSize * 2.0f);
    const glm::ivec2 box = glm::ivec2(_label->Width(), fontSize) + padding;
    SetDimensions(box.x, box.y);
    UIUtility::FitSliced(*_background, box);
    return box;
}

LinkLayoutOption LabelBoxDecoration::UpdateLayout(const TextBuilder&, int size) {
    return {.Offset = (size - FitBox(size).y) / 2.0f};
}

} // namespace Tarvish
