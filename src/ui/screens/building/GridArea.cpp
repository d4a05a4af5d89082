/*
 * Turns areas of tiles into flat coloured quads, appended to position, UV and colour lists that
 * the caller owns. Draw stores the viewer's alpha and calls the area's DoDraw, which asks the
 * colour function about its tiles and passes what is to be seen to DrawQuad. Positions are
 * relative to the tile offset taken when the area was made, so they fit the viewer only while its
 * origin is still that tile.
 */
#include "ui/screens/building/GridArea.h"

#include "ui/screens/building/GridAreaViewer.h"
#include "world/terrain/Util.h"

namespace Tarvish {

namespace {

constexpr float TileSize = Terrain::Util::SingleTileSize;
constexpr float EdgeWidth = 15;
// Shorter than the tile by one strip's width, so that four strips can run round the tile without
// overlapping.
constexpr float EdgeLength = TileSize - EdgeWidth;

} // namespace

void GridGeometry::Clear() {
    Positions.clear();
    Uvs.clear();
    Colors.clear();
}

GridAreaBase::GridAreaBase() {
    if (GridAreaViewer::HasInstance()) TileOffset = GridAreaViewer::GetTileOffset();
}

void GridAreaBase::Draw(GridGeometry& geometry, float alpha) {
    _finalAlpha = alpha;
    DoDraw(geometry);
}

void GridAreaBase::DrawQuad(GridGeometry& geometry, Vector3 p, Vector2 size, Color c) const {
    // Tests the colour's own alpha, before the viewer's is applied, so a fade starting at zero
    // still produces its quads.
    if (c.a <= 0) return;
    geometry.Positions.insert(geometry.Positions.end(), {p, p + Vector3(size.x, 0, 0), p + Vector3(size.x, size.y, 0),
                                                         p + Vector3(0, size.y, 0)});
    geometry.Uvs.insert(geometry.Uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const Color faded{c.r, c.g, c.b, c.a * _finalAlpha};
    geometry.Colors.insert(geometry.Colors.end(), {faded, faded, faded, faded});
}

Vector3 GridAreaBase::Origin(Point2 tile) const {
    // With an offset of (32, 16), tile (35, 20) starts 3 tiles along x and 4 along y.
    const Point2 local = tile - TileOffset;
    return {float(local.x) * TileSize, float(local.y) * TileSize, 0};
}

void GridAreaBase::DrawTileQuad(GridGeometry& geometry, Point2 tile) const {
    Color color;
    if (!TileColorFunc || !TileColorFunc(tile, color)) return;
    // A colour of alpha 0.8 becomes 0.2 here, and 0.1 in DrawQuad when the viewer is half faded
    // in.
    color.a *= TileAlpha;
    DrawQuad(geometry, Origin(tile), {TileSize, TileSize}, color);
}

void RectGridArea::DoDraw(GridGeometry& geometry) {
    const Vector3 o = Origin(Tile);
    const float w = TileSize * float(Size.x), h = TileSize * float(Size.y);

    Color background = BgColor;
    background.a *= TileAlpha;
    DrawQuad(geometry, o, {w, h}, background);

    for (int x = 0; x < Size.x; ++x) {
        for (int y = 0; y < Size.y; ++y) DrawTileQuad(geometry, Tile + Point2(x, y));
    }

    // Lines run only between tiles, centred on the seam: 3 columns get 2 lines, each reaching 2
    // units to either side. A single column gets none.
    constexpr float grid = GridThickness;
    for (int i = 1; i < Size.x; ++i)
        DrawQuad(geometry, o + Vector3(float(i) * TileSize - grid / 2, 0, 0), {grid, h}, _gridColor);
    for (int j = 1; j < Size.y; ++j)
        DrawQuad(geometry, o + Vector3(0, float(j) * TileSize - grid / 2, 0), {w, grid}, _gridColor);

    constexpr float border = BorderThickness;
    // The border straddles the rectangle's edge, 4 units outside and 4 inside. Each strip is
    // longer than its side by one thickness, which closes the corners.
    const Vector3 corner = o - Vector3(border / 2, border / 2, 0);
    DrawQuad(geometry, corner, {border, h + border}, BorderColor);
    DrawQuad(geometry, corner + Vector3(w, 0, 0), {border, h + border}, BorderColor);
    DrawQuad(geometry, corner, {w + border, border}, BorderColor);
    DrawQuad(geometry, corner + Vector3(0, h, 0), {w + border, border}, BorderColor);
}

void SimpleTileArea::DoDraw(GridGeometry& geometry) {
    if (!TileColorFunc) return;
    for (const Point2 offset : Offsets) DrawTileQuad(geometry, Tile + offset);
}

void SimpleTileEdgeArea::DoDraw(GridGeometry& geometry) {
    if (!TileColorFunc) return;
    for (const Point2 offset : Offsets) {
        Color color;
        if (!TileColorFunc(Tile + offset, color)) continue;
        color.a *= TileAlpha;
        const Vector3 o = Origin(Tile + offset);
        // Left, right, bottom and top strips, each starting where its neighbour ends. No corner is
        // covered twice, which would make it darker at this translucency.
        DrawQuad(geometry, o, {EdgeWidth, EdgeLength}, color);
        DrawQuad(geometry, o + Vector3(EdgeLength, EdgeWidth, 0), {EdgeWidth, EdgeLength}, color);
        DrawQuad(geometry, o + Vector3(EdgeWidth, 0, 0), {EdgeLength, EdgeWidth}, color);
        DrawQuad(geometry, o + Vector3(0, EdgeLength, 0), {EdgeLength, EdgeWidth}, color);
    }
}

} // namespace Tarvish
