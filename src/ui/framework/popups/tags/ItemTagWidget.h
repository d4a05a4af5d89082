// A chosen item tag as a chip as wide as its name: the name, then a mark at the right edge. A click on the chip runs
// what its owner gave, such as taking the tag off a search.
#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class SelectableWidget;
class UILabel;
class UISprite;

class ItemTagWidget : public UIWidget {
    COMPONENT(ItemTagWidget, UIWidget)

public:
    /// Shows the name and sizes the chip to it; `clicked` replaces what a click ran before.
    void Set(const std::string& title, Callback<void()> clicked);

private:
    Link<SelectableWidget> _selectable;
    Link<UILabel> _buttonText;
    Link<UISprite> _buttonSprite;
    /// Room besides the margins, between the name and the mark.
    int _padding = 0;
    /// From either edge to the name and to the mark.
    int _margin = 0;
};

} // namespace Tarvish
