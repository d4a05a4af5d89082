/*
 * Keeps one TileObject a tile in a fixed array and hangs models under its own node, placed by
 * local tile.
 */
#include "world/terrain/chunk/StaticObjectChunk.h"

namespace Tarvish {

using namespace Terrain;

DEFINE_COMPONENT(StaticObjectChunk);

TileObject* StaticObjectChunk::GetTileObject(Point2 tile) {
    return Util::IsLocalTile(tile) ? &_tileObjects[Util::LocalTileIndex(tile)] : nullptr;
}

void StaticObjectChunk::ResetAllTiles() {
    for (TileObject& tile : _tileObjects) tile.Reset();
}

void StaticObjectChunk::AttachObject(Point2 tile, Node* model, bool center, Vector3 offset, Quaternion rotation) {
    model->SetParent(GetNode());
    model->SetLocalRotation(rotation);
    model->SetLocalPosition(Util::TilePositionToWorldPosition(tile, center) + offset);
}

Point2 StaticObjectChunk::GetNearestEmptyTile(Point2 tile) const {
    std::optional<Point2> nearest;
    for (int i = 0; i < Util::TilesInChunk; ++i) {
        const Point2 other = Util::LocalTileAt(i);
        // The strict comparison leaves a tie to the lower index, and a tile that is itself empty
        // wins with distance 0.
        if (_tileObjects[i].IsEmpty() && (!nearest || tile.Distance(other) < tile.Distance(*nearest))) nearest = other;
    }
    return nearest.value_or(tile);
}

} // namespace Tarvish
