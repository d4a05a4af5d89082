// The torn border and the paper of a sea chart, laid out as pieces over a rectangle: the chart sheet tints each piece
// by its band, and the shadow over the sheet darkens the same pieces. Both take the same random side tiles from the
// same seed, piece for piece.
#pragma once

#include "engine/math/Rect.h"
#include "ui/screens/map/sailing/ChartRandom.h"
#include "ui/toolkit/widgets/SpriteStyle.h"

#include <functional>
#include <string_view>

namespace Tarvish::ChartBorder {

using DrawPiece =
    std::function<void(std::string_view sprite, Vector2 position, Vector2 size, Sprites::Rotate rotation)>;

/// The four corners, turned to face outwards.
void DrawCorner(const Rect& rect, float borderSize, const DrawPiece& draw);
/// The sides, tile by tile, each tile's sprite drawn from `random`.
void DrawSide(const Rect& rect, float borderSize, ChartRandom& random, const DrawPiece& draw);
/// The paper inside the border; no random numbers.
void DrawCenter(const Rect& rect, float borderSize, const DrawPiece& draw);

} // namespace Tarvish::ChartBorder
