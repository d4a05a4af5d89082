// The number on a badge, with a background that grows round it.
#pragma once

#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

class UISprite;

class CountableNotificationLabel : public UILabel {
    COMPONENT(CountableNotificationLabel, UILabel)

public:
    /// Below 1 the badge is hidden.
    void Set(int count);
    void SetBackgroundColor(Color color);

private:
    Link<UISprite> _backgroundSprite;
    /// More than this shows as "99+"; 0 is no limit.
    int _maxCount = 99;
    int _horizontalMargin = 5;
    int _verticalMargin = 5;
    int _minSize = 0;
    bool _isAdjustBgSize = true;
};

} // namespace Tarvish
