// A rating as a row of stars, so many of them lit; a disabled row shows the dimmer pair of looks.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {

class UISprite;

class StarHolderWidget : public Component {
    COMPONENT(StarHolderWidget, Component)

public:
    /// Makes the stars once, side by side from the template's place.
    void Init();
    /// Counts outside 0 to the number of stars light all or none.
    void SetStars(int count);
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    void Refresh();

private:
    ListObjectPool<UISprite> _baseStar;
    SpriteData _iconStarOn;
    SpriteData _iconStarOff;
    SpriteData _iconStarOnDisabled;
    SpriteData _iconStarOffDisabled;
    int _maxCount = 5;

    int _starCount = 0;
    bool _isEnabled = false;
    SpriteData _iconForOn;
    SpriteData _iconForOff;
    bool _initialized = false;
};

} // namespace Tarvish
