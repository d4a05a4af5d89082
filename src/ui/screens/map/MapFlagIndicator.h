// A tribe's flag on the map, where the marker of its estate stands: green for the player's own tribe, gold for any
// other, with the tribe's emblem once the atlas knows it. The world map shows the tribe's card when it is tapped.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Color.h"
#include "ui/screens/map/MapIndicator.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UITexture;

class MapFlagIndicator : public MapIndicator {
    COMPONENT(MapFlagIndicator, MapIndicator)

public:
    /// Flags show on the world map only when it is zoomed in past this.
    float VisibleZoom() const override { return 2; }
    const std::string& ClanId() const { return _clanId; }
    void SetOwnerClan(const std::string& clanId);
    void SetColor(Color color);
    /// Whether the emblem shows.
    bool ShowsEmblem() const;

    void OnIndicatorUpdate() override;
    void OnHide(bool hidden) override;

private:
    void Refresh();
    void OnEmblem(Point2 cell);

    Link<UISprite> _flagSprite;
    Link<UITexture> _emblemTexture;
    Link<Node> _timerWidget;
    Link<UILabel> _timerLabel;
    /// Engine time of the next refresh; 0 for none.
    double _nextUpdateTimer = 0;
    std::string _clanId;
};

} // namespace Tarvish
