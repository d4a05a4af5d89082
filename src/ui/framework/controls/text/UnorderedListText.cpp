/*
 * Lays out a bullet column with a text label beside it as one block on a line of its own.
 * UpdateLayout sets the label's font size and wrapping width first, as the block's dimensions are
 * taken from the wrapped text.
 */
#include "ui/framework/controls/text/UnorderedListText.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(UnorderedListText, _prefixWidget, _circle, _textLabel);

void UnorderedListText::SetPresetValue(const std::string& text) {
    _textLabel->SetText(text);
}

LinkLayoutOption UnorderedListText::UpdateLayout(const TextBuilder& builder, int size) {
    const int column = _prefixWidget->Width();
    _prefixWidget->SetHeight(size);
    _textLabel->SetFontSize(size);
    _textLabel->SetOverflowWidth(builder.Width < TextBuilder::Unlimit ? std::max(0, builder.Width - column) : 0);
    SetDimensions(column + _textLabel->Width(), std::max(size, _textLabel->Height()));
    UIUtility::UpdateAnchors(GetNode());
    return {.IsSingle = true};
}

void UnorderedListText::SetColor(const Color& color) {
    UIWidget::SetColor(color);
    // Alpha is left to this widget, from which the children inherit it; passing it on as well
    // would fade them twice.
    _circle->SetColor(color.WithAlpha(1));
    _textLabel->SetColor(color.WithAlpha(1));
}

} // namespace Tarvish
