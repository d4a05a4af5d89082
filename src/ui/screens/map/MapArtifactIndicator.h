// A marker of a placed structure whose blueprint asks to be shown on the map.
#pragma once

#include "ui/screens/map/MapIndicator.h"

namespace Tarvish {

class UISprite;
namespace Yaml {
struct IndicatorData;
}

class MapArtifactIndicator : public MapIndicator {
    COMPONENT(MapArtifactIndicator, MapIndicator)

public:
    float VisibleZoom() const override { return _visibleZoom; }
    void SetArtifact(Node* artifact, const Yaml::IndicatorData& data);

private:
    Link<UISprite> _sprite;
    float _visibleZoom = 0;
};

} // namespace Tarvish
