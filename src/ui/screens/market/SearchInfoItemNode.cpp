/*
 * Sizes a chip to its text and passes a tap, along with the chip's node, to the callback it was
 * last given.
 */
#include "ui/screens/market/SearchInfoItemNode.h"

#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SearchInfoItemNode, _label, _cancelIcon, _padding);

void SearchInfoItemNode::Set(const std::string& text, Callback<void(Node*)> clicked) {
    _label->SetText(text);
    auto* widget = GetNode()->Get<UIWidget>();
    const int cancel = _cancelIcon ? _cancelIcon->Width() : 0;
    // Measured after the text is set: an icon of 20, a label of 60 and a padding of 12 give 104.
    if (widget) widget->SetDimensions(cancel + _label->Width() + 2 * _padding, widget->Height());
    _clicked = std::move(clicked);
}

void SearchInfoItemNode::OnClick() {
    if (_clicked) _clicked(GetNode());
}

} // namespace Tarvish
