/*
 * Gives callers the caption and the line's node to change directly, while the background can be
 * switched only through ShowBg.
 */
#include "ui/screens/settings/controls/LabelBaseWidget.h"

#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(LabelBaseWidget, _label, _line, _bg);

UILabel* LabelBaseWidget::Label() const {
    return _label;
}

Node* LabelBaseWidget::BgLine() const {
    return _line->GetNode();
}

void LabelBaseWidget::ShowBg(bool show) {
    _bg->GetNode()->SetActive(show);
}

} // namespace Tarvish
