// A marker drawn as one icon: points of interest, docks, warpholes, the home and the death point.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/map/MapIndicator.h"

namespace Tarvish {

class UISprite;

class MapIconIndicator : public MapIndicator {
    COMPONENT(MapIconIndicator, MapIndicator)

public:
    void SetIcon(const std::string& sprite, const Color& color, int size, int depth);
    /// Pops the icon in, after so many seconds, when it has a tween to play.
    void StartTweener(float delay);

private:
    Link<UISprite> _sprite;
};

} // namespace Tarvish
