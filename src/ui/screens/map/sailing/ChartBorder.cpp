/*
 * Splits a rectangle into corner, side and centre pieces and hands each to the caller's draw
 * function, so the same layout serves different painters. Only DrawSide takes random numbers, one
 * per tile in a fixed order; two passes match when they start from the same seed and rectangle.
 */
#include "ui/screens/map/sailing/ChartBorder.h"

#include "ui/screens/map/sailing/RoutesViewerBackground.h"

#include <algorithm>

namespace Tarvish::ChartBorder {

using Sprites::Rotate;
using Sheet = RoutesViewerBackground;

void DrawCorner(const Rect& r, float b, const DrawPiece& draw) {
    draw(Sheet::CornerSprite, {r.X, r.Y}, {b, b}, Rotate::Radial90);
    draw(Sheet::CornerSprite, {r.X, r.YMax() - b}, {b, b}, Rotate::Nothing);
    draw(Sheet::CornerSprite, {r.XMax() - b, r.YMax() - b}, {b, b}, Rotate::Radial270);
    draw(Sheet::CornerSprite, {r.XMax() - b, r.Y}, {b, b}, Rotate::Radial180);
}

void DrawSide(const Rect& r, float b, ChartRandom& random, const DrawPiece& draw) {
    // The first sprite's size sets the step for the whole set, so the side sprites are expected to
    // share one size.
    const UISpriteData* first = Sheet::FindSprite(Sheet::SideSpriteSet[0]);
    if (!first) return;
    const Vector2 s = Sheet::SpriteSize(first);
    struct Side {
        Vector2 Start, Extent, Step;
        Rotate Rotation;
    };
    // The vertical sides swap the step's width and height because their sprites are turned by a
    // quarter.
    const Side sides[] = {
        {{r.X + b, r.YMax() - b}, {r.Width - 2 * b, b}, {s.x, s.y}, Rotate::Nothing},
        {{r.XMax() - b, r.Y + b}, {b, r.Height - 2 * b}, {s.y, s.x}, Rotate::Radial270},
        {{r.X + b, r.Y}, {r.Width - 2 * b, b}, {s.x, s.y}, Rotate::Radial180},
        {{r.X, r.Y + b}, {b, r.Height - 2 * b}, {s.y, s.x}, Rotate::Radial90},
    };
    for (const Side& side : sides) {
        if (side.Step.x <= 0 || side.Step.y <= 0) continue;
        for (float v = 0; v <= side.Extent.y; v += side.Step.y) {
            for (float u = 0; u <= side.Extent.x; u += side.Step.x) {
                // One number is drawn per tile, so changing the loop order or skipping a tile
                // shifts every later choice.
                const std::string_view name = Sheet::SideSpriteSet[random.Whole(3)];
                draw(name, side.Start + Vector2(u, v),
                     {std::min(side.Step.x, side.Extent.x - u), std::min(side.Step.y, side.Extent.y - v)},
                     side.Rotation);
            }
        }
    }
}

void DrawCenter(const Rect& r, float b, const DrawPiece& draw) {
    const Vector2 step = Sheet::SpriteSize(Sheet::FindSprite(Sheet::CenterSprite));
    if (step.x <= 0 || step.y <= 0) return;
    const Vector2 start(r.X + b, r.Y + b);
    const Vector2 extent(r.Width - 2 * b, r.Height - 2 * b);
    // The last tile is clipped to the space left: an extent of 80 with a step of 32 gives widths
    // 32, 32 and 16.
    for (float v = 0; v <= extent.y; v += step.y)
        for (float u = 0; u <= extent.x; u += step.x)
            draw(Sheet::CenterSprite, start + Vector2(u, v),
                 {std::min(step.x, extent.x - u), std::min(step.y, extent.y - v)}, Rotate::Nothing);
}

} // namespace Tarvish::ChartBorder
