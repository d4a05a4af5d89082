/*
 * Sizes a chip to its printed name and keeps the mark at its right edge, with one click handler at
 * a time.
 */
#include "ui/framework/popups/tags/ItemTagWidget.h"

#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ItemTagWidget, _selectable, _buttonText, _buttonSprite, _padding, _margin);

void ItemTagWidget::Set(const std::string& title, Callback<void()> clicked) {
    _buttonText->SetText(title);
    // Without this, a chip that is set again would run the former handler too.
    _selectable->Clicked.RemoveAll(this);
    _selectable->Clicked.Add(this, [clicked = std::move(clicked)] { clicked(); });

    const int text = static_cast<int>(std::ceil(_buttonText->PrintedSize().x));
    const int mark = _buttonSprite->Width();
    // A name of 80, a mark of 20, margins of 10 and padding of 6 give 126.
    SetWidth(text + mark + 2 * _margin + _padding);
    UIUtility::UpdateAnchors(GetNode());
    // The mark keeps to the right edge, however long the name.
    Node* markNode = _buttonSprite->GetNode();
    Vector3 position = markNode->LocalPosition();
    // Needs the new width. Subtracting the sprite's left bound allows for its pivot.
    position.x = LocalBox().Max.x - static_cast<float>(_margin + mark) - _buttonSprite->LocalBox().Min.x;
    markNode->SetLocalPosition(position);
}

} // namespace Tarvish
