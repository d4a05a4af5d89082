// A marker on the map: what it stands for, what it points at (an object it follows or a fixed tile), and the
// reasons that hide it. The registry hands markers out of pools and places them each frame.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "logic/map/IndicatorType.h"

#include <string>

namespace Tarvish {

class UIWidget;

class MapIndicator : public Component {
    COMPONENT(MapIndicator, Component)

public:
    enum class HideFlag : int {
        None = 0,
        Reveal = 1,
        Minimap = 2,
        Zoom = 4,
        Type = 8,
        EntityVisible = 16,
        Member = 32
    };
    enum class Refresh { ClanInfoUpdated, PlayerClanChanged, LevelChanged, MapModeChanged };

    /// The fixed tile; (-1, -1) for none.
    Point2 Tile{-1, -1};
    std::string Id;
    Logic::Map::IndicatorType IndicatorKind = Logic::Map::IndicatorType::Invalid;
    std::string Tooltip;
    /// Hidden from 9 tiles away.
    bool CheckReveal = false;
    bool IsHidden = false;
    /// Kept at the edge of what is shown rather than hidden by distance.
    bool StickToBoundary = false;

    /// The relative zoom at or below which the world map hides it; 0 never hides it.
    virtual float VisibleZoom() const { return 0; }
    virtual void OnInitialized();
    virtual void OnIndicatorUpdate() {}
    virtual void OnRefresh(Refresh) {}
    virtual void OnHide(bool) {}

    UIWidget* Widget();
    void Set(std::string id, Logic::Map::IndicatorType type);
    /// Follows the object; null drops it and keeps the tile.
    void SetTarget(Node* target);
    void SetTarget(Point2 tile);
    void ToggleHideFlag(HideFlag flag, bool hide);
    bool HasHideFlag(HideFlag flag) const { return (_hideFlag & static_cast<int>(flag)) != 0; }
    /// In fractional tiles: the followed object's place, else the middle of the fixed tile, else (0, 0).
    Vector2 GetTile() const;
    bool IsValid() const;
    Node* Target() const { return _target.Get(); }

private:
    int _hideFlag = 0;
    Ref<Node> _target;
    Ref<UIWidget> _widget;
};

} // namespace Tarvish
