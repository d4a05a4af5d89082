/*
 * Cuts a sprite into quads within a unit square, each pairing four positions with four texture
 * coordinates in the corner order of Box2. The Add functions append to the caller's list, one for
 * each way of drawing. Tile then repeats a finished list over the square. Whatever shortens a quad
 * shortens its texture part by the same share, so the picture is cropped and not squeezed.
 */
#include "ui/toolkit/widgets/SpriteQuads.h"

#include "ui/toolkit/ToolkitMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvish::SpriteQuads {
namespace {

using Sprites::AdvancedType;
using Sprites::FillDirection;

const Box2 UnitSquare{{0, 0}, {1, 1}};

Quad QuadOf(const Box2& area, const Box2& uv) {
    return {area.Corners(), uv.Corners()};
}

// Calls back with each tile's corner and the fraction of it that lies inside the area.
template <class Visitor>
void ForEachTile(const Box2& area, Vector2 step, Visitor visit) {
    // Written so that a NaN step is turned away along with zero and negative ones.
    if (!(step.x > 0 && step.y > 0)) return;
    // Less than a thousandth of a tile is left out: a step read off the UVs of a tall atlas is that far from exact.
    constexpr float Sliver = 0.001f;
    // A count of 2.4 gives three tiles, the last of them 0.4 visible.
    const Vector2 count = area.Size() / step;
    for (float row = 0; row < count.y - Sliver; ++row)
        for (float column = 0; column < count.x - Sliver; ++column)
            visit(area.Min + step * Vector2(column, row), glm::min(count - Vector2(column, row), 1.f));
}

// The outer columns and rows are the borders. A corner belongs to two sides: it vanishes if either
// is invisible and is otherwise sliced, even between tiled sides.
AdvancedType TypeOfPart(const Parts& parts, std::size_t column, std::size_t row) {
    const AdvancedType sideways = column == 0 ? parts.Left : parts.Right;
    const AdvancedType upright = row == 0 ? parts.Bottom : parts.Top;
    if (column == 1) return row == 1 ? parts.Center : upright;
    if (row == 1) return sideways;
    const bool hidden = sideways == AdvancedType::Invisible || upright == AdvancedType::Invisible;
    return hidden ? AdvancedType::Invisible : AdvancedType::Sliced;
}

// Cuts a quad along a ray from one corner that leaves it at (cosine, sine), both scaled so that the larger is 1.
void CutCorners(std::array<Vector2, 4>& points, Vector2 exit, bool invert, std::size_t corner) {
    const Vector2 origin = points[corner];
    Vector2& opposite = points[(corner + 2) % 4];
    const bool odd = corner % 2 == 1;
    // The first shares the origin's y, the second its x. Going round the box, the two swap places
    // at odd corners.
    Vector2& besideOrigin = points[(corner + (odd ? 1 : 3)) % 4];
    Vector2& overOrigin = points[(corner + (odd ? 3 : 1)) % 4];
    const Vector2 cut = glm::mix(origin, opposite, exit);
    // Inverted keeps the part on the far side of the ray, next to overOrigin; otherwise the part
    // next to besideOrigin stays. When the ray leaves through the side that bounds the kept part,
    // two points fall together and the quad becomes a triangle.
    if (invert) {
        if (exit.x < 1) besideOrigin.x = opposite.x = cut.x;
        besideOrigin.y = cut.y;
    } else {
        if (exit.y < 1) overOrigin.y = opposite.y = cut.y;
        overOrigin.x = cut.x;
    }
}

void AddRadialCut(Quads& quads, const Box2& uv, const Box2& area, float fill, bool invert, std::size_t corner) {
    // Callers pass fill unclamped: below zero the sweep has not reached this area, above one it
    // has passed it.
    if (fill < ToolkitMath::Threshold) return;
    Quad quad = QuadOf(area, uv.Part(area));
    // Neighbouring corners mirror each other, so the flip keeps the sweep turning the same way
    // round.
    if (corner % 2 == 1) invert = !invert;
    if (fill <= 1 - ToolkitMath::Threshold) {
        // The angle is measured from the horizontal side. A fill of 0.5 gives 45 degrees and an
        // exit of (1, 1), a cut along the diagonal.
        const float angle = (invert ? 1 - fill : fill) * std::numbers::pi_v<float> / 2;
        Vector2 exit(std::cos(angle), std::sin(angle));
        exit /= std::max(exit.x, exit.y);
        CutCorners(quad.Positions, exit, invert, corner);
        CutCorners(quad.Uvs, exit, invert, corner);
    }
    quads.push_back(quad);
}

} // namespace

void AddSimple(Quads& quads, const Box2& uv) {
    quads.push_back(QuadOf(UnitSquare, uv));
}

void AddSliced(Quads& quads, const Box2& inner, const Box2& outerUv, const Box2& innerUv, const Parts& parts,
               Vector2 step) {
    // Four cuts on each axis bound three columns and three rows.
    const std::array cuts{UnitSquare.Min, inner.Min, inner.Max, UnitSquare.Max};
    const std::array uvCuts{outerUv.Min, innerUv.Min, innerUv.Max, outerUv.Max};
    for (std::size_t column = 0; column < 3; ++column) {
        for (std::size_t row = 0; row < 3; ++row) {
            const Box2 area{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Box2 uv{{uvCuts[column].x, uvCuts[row].y}, {uvCuts[column + 1].x, uvCuts[row + 1].y}};
            const AdvancedType type = TypeOfPart(parts, column, row);
            if (type == AdvancedType::Sliced) quads.push_back(QuadOf(area, uv));
            if (type != AdvancedType::Tiled) continue;
            // A border repeats only along its length; across it one tile spans the whole
            // thickness.
            const Vector2 tile(column == 1 ? step.x : area.Size().x, row == 1 ? step.y : area.Size().y);
            ForEachTile(area, tile, [&](Vector2 corner, Vector2 visible) {
                quads.push_back(QuadOf({corner, corner + tile * visible}, uv.Part({{0, 0}, visible})));
            });
        }
    }
}

void AddFilled(Quads& quads, const Box2& uv, FillDirection direction, float amount, bool invert) {
    if (amount < ToolkitMath::Threshold) return;
    if (amount >= 1) return AddSimple(quads, uv);

    if (direction == FillDirection::Horizontal || direction == FillDirection::Vertical) {
        // An amount of 0.3 keeps 0 to 0.3 of the axis, or 0.7 to 1 when inverted.
        const int axis = direction == FillDirection::Horizontal ? 0 : 1;
        Box2 area = UnitSquare;
        if (invert)
            area.Min[axis] = 1 - amount;
        else
            area.Max[axis] = amount;
        quads.push_back(QuadOf(area, uv.Part(area)));
    } else if (direction == FillDirection::Radial90) {
        AddRadialCut(quads, uv, UnitSquare, amount, invert, 0);
    } else if (direction == FillDirection::Radial180) {
        for (std::size_t side = 0; side < 2; ++side) {
            const float left = side == 0 ? 0 : 0.5f;
            // Both halves turn about the middle of the bottom edge, the left one filling first
            // unless inverted. At 0.75 the left gets 1.5, so it is whole, and the right gets 0.5.
            const float fill = 2 * amount - static_cast<float>(invert ? 1 - side : side);
            AddRadialCut(quads, uv, {{left, 0}, {left + 0.5f, 1}}, fill, !invert, (side + 3) % 4);
        }
    } else {
        for (std::size_t quarter = 0; quarter < 4; ++quarter) {
            const Vector2 min(quarter < 2 ? 0 : 0.5f, quarter == 0 || quarter == 3 ? 0 : 0.5f);
            // The corner of each quarter that lies at the centre of the square.
            const std::size_t corner = (quarter + 2) % 4;
            // Starts at the top and runs anticlockwise, or clockwise when inverted. At 0.6 the top
            // left gets 2.4 and the bottom left 1.4, both whole, the bottom right 0.4 and the top
            // right nothing.
            const float fill = 4 * amount - static_cast<float>(invert ? corner : 3 - corner);
            AddRadialCut(quads, uv, {min, min + 0.5f}, fill, invert, corner);
        }
    }
}

Quads Tile(const Quads& tile, Vector2 step) {
    Quads tiled;
    ForEachTile(UnitSquare, step, [&](Vector2 corner, Vector2 visible) {
        for (const Quad& quad : tile) {
            // Two opposite corners stand for the quad, so it has to be an upright box.
            const Box2 area{quad.Positions[0], quad.Positions[2]};
            const Box2 kept{area.Min, glm::min(area.Max, visible)};
            // Drops quads beyond the visible part, and keeps empty ones from the division below.
            if (kept.Size().x <= 0 || kept.Size().y <= 0) continue;
            // A quad from 0.2 to 1 in a tile visible up to 0.6 keeps half its texture.
            const Box2 uv = Box2{quad.Uvs[0], quad.Uvs[2]}.Part({{0, 0}, kept.Size() / area.Size()});
            tiled.push_back(QuadOf(Box2{corner, corner + step}.Part(kept), uv));
        }
    });
    return tiled;
}

} // namespace Tarvish::SpriteQuads
