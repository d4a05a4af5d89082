/*
 * Draws one text row for the string selector, which first measures the rows and then gives them
 * all one width.
 */
#include "ui/framework/popups/lists/StringSelectItemWidget.h"

#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(StringSelectItemWidget, _label, _separator);

UIWidget& StringSelectItemWidget::Widget() const {
    return *Ref(GetNode()->Get<UIWidget>());
}

float StringSelectItemWidget::TextWidth() const {
    // The width of an earlier showing must not narrow the text.
    _label->SetOverflowWidth(0);
    return _label->PrintedSize().x;
}

void StringSelectItemWidget::SetText(const std::string& text) {
    _label->SetText(text);
    // Rows are reused, so a colour or bold face from an earlier showing is cleared here.
    SetColor(Colors::White);
    SetBold(false);
}

void StringSelectItemWidget::SetColor(Color color) {
    _label->SetColor(color);
}

void StringSelectItemWidget::SetBold(bool bold) {
    _label->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
}

void StringSelectItemWidget::EnableSeparator(bool enable) {
    UIExtension::Show(_separator, enable);
}

void StringSelectItemWidget::SetWidth(int width) {
    Widget().SetWidth(width);
    if (auto* layout = GetNode()->Get<RectLayoutComponent>()) layout->UpdateLayout();
    // Leaves the left inset free on the right as well: a width of 200 with an inset of 15 gives
    // the text 170.
    _label->SetOverflowWidth(width - 2 * _label->LeftAnchor.Absolute);
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
