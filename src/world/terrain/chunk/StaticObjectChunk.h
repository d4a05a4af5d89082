// A chunk's tile objects, on the node that holds its models. That node lies at the chunk's corner.
#pragma once

#include "engine/scene/Component.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

namespace Tarvish {

class StaticObjectChunk : public Component {
    COMPONENT(StaticObjectChunk, Component)
public:
    /// Tiles are local. Null outside the chunk.
    TileObject* GetTileObject(Point2 tile);
    void ResetAllTiles();
    void AttachObject(Point2 tile, Node* model, bool center, Vector3 offset, Quaternion rotation);
    /// The tile itself when none is empty.
    Point2 GetNearestEmptyTile(Point2 tile) const;

private:
    std::array<TileObject, Terrain::Util::TilesInChunk> _tileObjects;
};

} // namespace Tarvish
