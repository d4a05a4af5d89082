// The settings by which roads are drawn, and the look-up of road cells across chunks.
#pragma once

#include "app/assets/Asset.h"
#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Rect.h"

namespace Tarvish {

class RoadGrid;
struct RoadTile;

class RoadManager : public Singleton<RoadManager> {
    COMPONENT(RoadManager, Singleton)
public:
    /// The shapes in the mask texture: of a lone piece, of a dead end, and of a stretch.
    enum class Mask { Alone, Edge, Link };

    /// Segments of the strip towards a neighbour.
    int CurveLineCount = 1;
    float RoadWidth = 180;
    /// In tiles: how far each link shifts a cell's pivot, and how far it strays at random.
    float PivotRatio = 0.3f, RandomOffset = 0.1f;
    /// Draws every road tile as a plain square.
    bool IsTileRoad = false;
    /// Shows a chunk's road mesh.
    GameObjectType RoadObject;

    /// Places in the road texture and the mask texture; empty where the scene has none.
    Rect GetRoadRect(const std::string& sprite) const;
    Rect GetMask(Mask mask) const;

    /// Null where no chunk is loaded.
    static RoadGrid* GetGrid(Point2 worldTile);
    static RoadTile* GetRoad(Point2 worldTile);
    static bool HasRoad(Point2 worldTile) { return GetRoad(worldTile) != nullptr; }
    /// Lays the roads of the chunks around the player out afresh, after the settings have changed (a command of the
    /// developers' console).
    static void ForceUpdateRoads();

private:
    OrderedMap<std::string, Rect> _spriteUvs;
    std::vector<Rect> _linkUvs;
};

} // namespace Tarvish
