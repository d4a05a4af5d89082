// A short label that follows a marker on the map, such as a warphole's cost, on a ground as wide as what it says.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class MapIndicator;
class UILabel;
class UISprite;
class UIWidget;

class IndicatorLabel : public Component {
    COMPONENT(IndicatorLabel, Component)

public:
    Ref<MapIndicator> Indicator;

    void Set(MapIndicator& indicator, const std::string& icon, const std::string& text);
    /// The ground's origin at the marker's place on the map, moved by the offset.
    void UpdatePosition(Vector2 offset);

private:
    Link<UISprite> _icon;
    Link<UILabel> _text;
    /// Anchored round the icon and the text, so that it follows the text's length.
    Link<UIWidget> _background;
};

} // namespace Tarvish
