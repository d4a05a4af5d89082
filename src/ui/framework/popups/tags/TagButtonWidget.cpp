/*
 * Ties a tag's id to its label and hands the selected state to the control on its own node.
 */
#include "ui/framework/popups/tags/TagButtonWidget.h"

#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TagButtonWidget, _label);

void TagButtonWidget::Set(const std::string& tagId, const std::string& label) {
    TagId = tagId;
    _label->SetText(label);
}

void TagButtonWidget::Select(bool selected) {
    Button().SetSelected(selected);
}

// Throws if the node has no selectable, so callers need no null check.
Selectable& TagButtonWidget::Button() const {
    auto* button = GetNode()->Get<Selectable>();
    if (!button) throw std::logic_error("A tag button needs a selectable on its node");
    return *button;
}

} // namespace Tarvish
