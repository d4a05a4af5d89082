// What the grid viewer draws flat on the ground: areas of tiles, each coloured by a function of the caller, with grid
// lines, a border, and perhaps a button over the area.
#pragma once

#include "core/maths/Point2.h"
#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "ui/framework/controls/buttons/PresetButton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

/// The colour of one world tile; false leaves it undrawn.
using TileColorFunc = std::function<bool(Point2 tile, Color& color)>;

/// Quads in the viewer's frame: x along world x and y along world z, in world units from the corner of its origin
/// tile.
struct GridGeometry {
    std::vector<Vector3> Positions;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;

    void Clear();
    int QuadCount() const { return static_cast<int>(Positions.size() / 4); }
};

class GridAreaBase {
public:
    /// Every tile and background colour is drawn at this part of its alpha.
    static constexpr float TileAlpha = 0.25f;

    GridAreaBase();
    virtual ~GridAreaBase() = default;

    Point2 Tile;
    /// Without it the area has no button.
    std::optional<std::string> ButtonText;
    PresetButton::Style ButtonStyle = PresetButton::Style::Solid;
    /// With no alpha the button is white.
    Color ButtonColor{0, 0, 0, 0};
    Callback<void(Point2)> OnSelect;
    TileColorFunc TileColorFunc;
    /// The world tile at the viewer's origin when the area was made.
    Point2 TileOffset;

    bool HasButton() const { return ButtonText.has_value(); }
    /// In tiles: where its button goes.
    virtual Vector2 CenterTile() const = 0;

    /// `alpha` is the viewer's, multiplied into every quad.
    void Draw(GridGeometry& geometry, float alpha);
    void DrawQuad(GridGeometry& geometry, Vector3 position, Vector2 size, Color color) const;

protected:
    virtual void DoDraw(GridGeometry& geometry) = 0;
    /// The tile's quad, when the colour function gives one.
    void DrawTileQuad(GridGeometry& geometry, Point2 tile) const;
    Vector3 Origin(Point2 tile) const;

    float _finalAlpha = 1;
};

/// A rectangle of tiles with lines between them and a border round them.
class RectGridArea : public GridAreaBase {
public:
    static constexpr int GridThickness = 4;
    static constexpr int BorderThickness = 8;

    Point2 Size;
    Color BgColor{0, 0, 0, 0};
    /// Black on the build grid; an area that marks where the player may go draws its edge in its own colour.
    Color BorderColor{0, 0, 0, 1};

    Vector2 CenterTile() const override { return Tile.ToVector2() + Size.ToVector2() * 0.5f; }

protected:
    void DoDraw(GridGeometry& geometry) override;

private:
    Color _gridColor{1, 1, 1, 0.4f};
};

/// Single tiles at offsets from the origin.
class SimpleTileArea : public GridAreaBase {
public:
    std::vector<Point2> Offsets;
    Vector2 CenterTile() const override { return Tile.ToVector2(); }

protected:
    void DoDraw(GridGeometry& geometry) override;
};

/// The same tiles, each framed by four strips inside it.
class SimpleTileEdgeArea : public SimpleTileArea {
protected:
    void DoDraw(GridGeometry& geometry) override;
};

} // namespace Tarvish
