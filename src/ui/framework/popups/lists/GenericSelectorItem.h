// One row of the generic selector: a text and a check mark.
#pragma once

#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class GenericSelectorItem : public UIWidget, public virtual PointerHandler {
    COMPONENT(GenericSelectorItem, UIWidget)

public:
    Event<GenericSelectorItem&> Clicked;

    /// The row grows with its text.
    void Set(const std::string& text);
    void Select(bool select);

    void OnClick() override { Clicked.Raise(*this); }

private:
    Link<UISprite> _checkSprite;
    Link<UILabel> _textLabel;
    RectLayout _layout;
};

} // namespace Tarvish
