/*
 * Turns the value of a tag inside rich text into a coloured name on a background box.
 * SetPresetValue fills the label first; UpdateLayout then sizes the box around whatever the label
 * holds.
 */
#include "ui/framework/controls/text/TagDecoration.h"

#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/items/Tags.h"
#include "engine/base/Strings.h"
#include "logic/items/TagData.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(TagDecoration, _label, _background, _hPadding, _vPadding);

void TagDecoration::SetPresetValue(const std::string& text) {
    const std::vector<std::string> parts = Strings::Split(text, ',');
    const Yaml::Tag* tag = parts.empty() ? nullptr : Yaml::TagYaml::Get(parts[0]);
    _label->SetColor(tag ? TagData::GetGradeColor(tag->Grade) : Colors::White);
    // An id without a tag shows the whole value in white, so an unmatched "x,3" reads "x,3".
    if (!tag) return _label->SetText(text);

    const int level = parts.size() > 1 ? Strings::ToInt(parts[1]) : 0;
    const std::string name = tag->Name;
    _label->SetText(level < 1 ? name : Concat(name, " ", LocalizeUtil::FormatLevel(level)));
}

LinkLayoutOption TagDecoration::UpdateLayout(const TextBuilder&, int size) {
    _label->SetFontSize(size);
    // The label's width depends on its font size, so that must be set before the width is read
    // here.
    SetDimensions(_label->Width() + _hPadding, size);
    _background->SetDimensions(Width(), size + _vPadding);
    return {};
}

} // namespace Tarvish
