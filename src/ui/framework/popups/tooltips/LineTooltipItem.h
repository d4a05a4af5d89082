// One line of the line tooltip: a key on the left, a value on the right, and a rule under them.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
class UIWidget;

class LineTooltipItem : public Component {
    COMPONENT(LineTooltipItem, Component)

public:
    Link<UILabel> KeyLabel;
    Link<UILabel> ValueLabel;
    Link<Node> SplitLine;
    /// The line that it shows; -1 is none.
    int Index = -1;

    UIWidget& Widget() const;
    /// Wraps key and value, in proportion, if together they are wider than a limit other than 0. Returns their width.
    float FitTexts(int maxWidth, float margin);
    /// Puts the texts at the sides; `padding` is that of both sides together.
    void UpdateLayout(int padding);
};

} // namespace Tarvish
