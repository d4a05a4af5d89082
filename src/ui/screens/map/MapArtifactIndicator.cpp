#include "ui/screens/map/MapArtifactIndicator.h"

#include "core/colors/ColorExtensions.h"
#include "data/structures/ArtifactPrototypes.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MapArtifactIndicator, _sprite);

void MapArtifactIndicator::SetArtifact(Node* artifact, const Yaml::IndicatorData& data) {
    SetTarget(artifact);
    _visibleZoom = data.visible_zoom;
    _sprite->SetSpriteName(data.icon);
    // The table is written by hand: a colour that is not six or eight digits leaves the marker white.
    _sprite->SetColor(Strings::ToColor(data.color));
    _sprite->SetDimensions(data.size, data.size);
    _sprite->SetDepth(10);
}

} // namespace Tarvish
