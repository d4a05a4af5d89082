/*
 * Shows one tag as a coloured label, either by name or as a hidden tag of a known grade, and fits
 * the chip's width to the text in Set().
 */
#include "ui/screens/crafting/CraftExpectTagItemWidget.h"

#include "data/items/Tags.h"
#include "logic/items/TagData.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(CraftExpectTagItemWidget, _widget, _nameLabel);

void CraftExpectTagItemWidget::Set(const std::string& tagId, int level) {
    const Yaml::Tag* tag = Yaml::TagYaml::Get(tagId);
    // An id without tag data is shown as it is, in the neutral grade's colour.
    if (tag)
        _nameLabel->SetText(tag->VisibleLevel ? TagData::GetNameWithLevel(tag->Name, static_cast<float>(level))
                                              : std::string(tag->Name));
    else
        _nameLabel->SetText(tagId);
    _nameLabel->SetColor(TagData::GetGradeColor(tag ? tag->Grade : Shared::Item::TagGrade::Neutral));
    // Measured after SetText(): a printed width of 64.7 is cut to 64 and gives 84.
    _widget->SetWidth(static_cast<int>(_nameLabel->PrintedSize().x) + LabelPadding);
}

void CraftExpectTagItemWidget::SetUnrevealTag(Shared::Item::TagGrade grade) {
    _nameLabel->SetText("???");
    _nameLabel->SetColor(TagData::GetGradeColor(grade));
}

std::string CraftExpectTagItemWidget::Text() const {
    return _nameLabel->GetText();
}

} // namespace Tarvish
