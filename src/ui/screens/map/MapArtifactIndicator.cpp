#include "ui/screens/map/MapArtifactIndicator.h"

#include "data/structures/ArtifactPrototypes.h"
#include "engine/math/Color.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(MapArtifactIndicator, _sprite);

void MapArtifactIndicator::SetArtifact(Node* artifact, const Yaml::IndicatorData& data) {
    SetTarget(artifact);
    _visibleZoom = data.visible_zoom;
    _sprite->SetSpriteName(data.icon);
    _sprite->SetColor(data.color.empty() ? Colors::White : Color::FromText("#" + data.color));
    _sprite->SetDimensions(data.size, data.size);
    _sprite->SetDepth(10);
}

} // namespace Tarvish
