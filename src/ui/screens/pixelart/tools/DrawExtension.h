// The pixel-art editor's pixel work: the tools' patterns, the flood fill, and the making and clearing of pictures.
// A picture keeps 8 bits a channel, row 0 at the bottom; colours travel as bytes, which is all the editor ever holds.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Color.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarvish {
class Image;
class Texture;
} // namespace Tarvish

namespace Tarvish::UI {

class DrawHistory;

namespace DrawExtension {

/// The offsets that the tool paints at a touch: its pen size or dither pattern; none for other tools.
std::span<const Point2> GetNode(const ToolDatum* tool);
/// Throws std::out_of_range ("size", "type") for a value that is none of these.
std::span<const Point2> GetPenPoint2(PenType size);
std::span<const Point2> GetBrushPoint2(BrushType type);
/// The square that the offsets and the origin cover; (0, 0) for none.
Point2 GetContourSquareSize(std::span<const Point2> nodes);

/// A scan-line fill over four neighbours from (tX, tY), on a copy of the pixels written back once.
void FloodFill(Image& picture, int tX, int tY, Color32 targetColor, DrawHistory& history);

/// Point-sampled, clamped, with mipmaps.
std::shared_ptr<Texture> MakeTexture(int width, int height);
/// The same, every pixel transparent black.
std::shared_ptr<Texture> MakeEmptyTexture(int width, int height);
std::shared_ptr<Texture> Clear(std::shared_ptr<Texture> texture);

Color32 GetPixel(const Image& picture, int x, int y);
void SetPixel(Image& picture, int x, int y, Color32 color);

} // namespace DrawExtension
} // namespace Tarvish::UI
