// A reward banner whose frame fits its texts; a line that is alone stands in the middle.
#pragma once

#include "ui/screens/alarms/TweenerRewardWidget.h"

namespace Tarvish {

class UIWidget;

class TextResizeRewardWidget : public TweenerRewardWidget {
    COMPONENT(TextResizeRewardWidget, TweenerRewardWidget)

protected:
    void OnInit() override;
    void UpdateLayout() override;

private:
    Link<UIWidget> _textWidget;
    int _leftPadding = 0;
    int _rightPadding = 0;
    /// The height of a line that is alone.
    float _centerYPos = 0;
    Vector3 _baseMainTextPos;
    Vector3 _baseSubTextPos;
};

} // namespace Tarvish
