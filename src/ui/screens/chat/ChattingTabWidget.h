// One filter tab of the mobile chat window: the channel's name, how many listen on it, and whether its pushes are off
// or it is kept out of the one-line chat.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class ChattingTabWidget : public SelectableWidget {
    COMPONENT(ChattingTabWidget, SelectableWidget)

public:
    void Set(const std::string& tabName, const std::string& subText, bool pushOff, bool hidden);

protected:
    void OnInit() override;

private:
    Link<UILabel> _nameLabel;
    Link<UILabel> _subLabel;
    Link<UISprite> _pushStateSprite;
    Link<UISprite> _hideStateSprite;
    /// How far the template lifts the name above the middle, to make room for the count.
    int _nameRaise = 0;
};

/// Places the hidden mark beside the push mark, or in its place when that is not shown.
void PlaceStateMarks(UISprite& push, UISprite& hide, bool pushOff, bool hidden);

} // namespace Tarvish
