// The quads of a picture in the unit square: plain, nine-sliced, partly filled or tiled.
#pragma once

#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/SpriteStyle.h"

#include <array>
#include <vector>

namespace Tarvish::SpriteQuads {

/// Corners in the order bottom-left, top-left, top-right, bottom-right.
struct Quad {
    std::array<Vector2, 4> Positions;
    std::array<Vector2, 4> Uvs;
};

using Quads = std::vector<Quad>;

/// How each of the nine parts is drawn; a corner shows when both of its sides do.
struct Parts {
    Sprites::AdvancedType Center = Sprites::AdvancedType::Sliced;
    Sprites::AdvancedType Left = Sprites::AdvancedType::Sliced;
    Sprites::AdvancedType Right = Sprites::AdvancedType::Sliced;
    Sprites::AdvancedType Bottom = Sprites::AdvancedType::Sliced;
    Sprites::AdvancedType Top = Sprites::AdvancedType::Sliced;

    bool operator==(const Parts&) const = default;
};

void AddSimple(Quads& quads, const Box2& uv);
/// `inner` is the centre part in the unit square, `step` the size at which tiled parts repeat.
void AddSliced(Quads& quads, const Box2& inner, const Box2& outerUv, const Box2& innerUv, const Parts& parts,
               Vector2 step);
void AddFilled(Quads& quads, const Box2& uv, Sprites::FillDirection direction, float amount, bool invert);
/// Repeats axis-aligned quads in tiles of the size `step`, cutting the last row and column short.
Quads Tile(const Quads& tile, Vector2 step);

} // namespace Tarvish::SpriteQuads
