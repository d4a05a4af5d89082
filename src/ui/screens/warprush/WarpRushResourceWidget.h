// A counter of one season stone: its icon, the count, and a bonus beside it when there is one.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class WarpRushResourceWidget : public UIWidget {
    COMPONENT(WarpRushResourceWidget, UIWidget)

public:
    void Set(int bonus, int count, const std::string& spriteName);

private:
    Link<UILabel> _bonusLabel;
    Link<UILabel> _countLabel;
    Link<UISprite> _resourceIcon;
};

} // namespace Tarvish
