// The caption of a settings row, with the line under the row and the background of a heading.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
class UISprite;

class LabelBaseWidget : public Component {
    COMPONENT(LabelBaseWidget, Component)

public:
    UILabel* Label() const;
    Node* BgLine() const;
    void ShowBg(bool show);

private:
    Link<UILabel> _label;
    Link<UISprite> _line;
    Link<UISprite> _bg;
};

} // namespace Tarvish
