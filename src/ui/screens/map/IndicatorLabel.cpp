/*
 * Fills a label with an icon and text for a marker and places it at the marker's tile. Set comes
 * before UpdatePosition, which does nothing without a marker or a MapContext.
 */
#include "ui/screens/map/IndicatorLabel.h"

#include "engine/scene/Node.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(IndicatorLabel, _icon, _text, _background);

void IndicatorLabel::Set(MapIndicator& indicator, const std::string& icon, const std::string& text) {
    Indicator = &indicator;
    _icon->GetNode()->SetActive(!icon.empty());
    if (!icon.empty()) _icon->SetSpriteName(icon);
    _text->SetText(text);
    UIUtility::UpdateAnchors(_background->GetNode());
}

void IndicatorLabel::UpdatePosition(Vector2 offset) {
    const MapIndicator* indicator = Indicator.Get();
    if (!indicator || !MapContext::HasInstance()) return;
    const Vector2 place = MapContext::Instance()->TileToMapPosition(true, indicator->GetTile()) + offset;
    // Subtracting the ground's own position puts the ground, not this node, on the target: with
    // the ground at (10, 0) and a target of (100, 50), the node goes to (90, 50).
    GetNode()->SetLocalPosition(Vector3(place, 0) - _background->GetNode()->LocalPosition());
}

} // namespace Tarvish
