#include "ui/framework/controls/text/KeyValueDecoration.h"

#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/toolkit/text/TextBuilder.h"

namespace Tarvish {

DEFINE_COMPONENT(KeyValueDecoration);

void KeyValueDecoration::SetPresetValue(const std::string& text) {
    if (const auto parameters = ParamsDictionary::MakeParams(text))
        Set(parameters->Get("key"), parameters->Get("value"));
    else
        Set(text, "");
}

LinkLayoutOption KeyValueDecoration::UpdateLayout(const TextBuilder& builder, int size) {
    SetFontSize(size);
    KeyValueLabel::UpdateLayout(builder.Width < TextBuilder::Unlimit ? builder.Width : 0);
    return {.IsSingle = true};
}

} // namespace Tarvish
