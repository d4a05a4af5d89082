// The picture and colour helpers of the screens: resampling, cropping, and the order in which colours are listed.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <span>
#include <vector>

namespace Tarvish {

class Texture;

/// Pixel arrays run row by row from the bottom.
namespace UIUtility {

/// Fits the region `uv` of the texture into the new size, centred. Outside the texture its edge repeats.
std::vector<Color32> ResizeTexturePixels(const Texture& texture, Rect uv, int width, int height);
std::vector<Color32> ResizeTexturePixels(const Texture& texture, int width, int height);

/// Crops the transparent border: the size becomes that of the result and `rect` its place in the input, as fractions.
/// A wholly transparent picture gives one transparent pixel.
std::vector<Color32> RemoveSpace(std::span<const Color32> pixels, int& width, int& height, Rect& rect);
/// From the first to the last visible column and row; of negative size when nothing is visible.
Rect GetNonespaceArea(std::span<const Color32> pixels, int width, int height);
Rect DivideRect(Rect rect, float x, float y);

/// Hue in degrees (-1 for black, 0 for a grey), saturation, value.
std::array<float, 3> RGBtoHSV(Color color);
/// Negative, zero or positive: by hue, then winding back and forth through lightness and saturation.
int ColorComparison(Color first, Color second);

} // namespace UIUtility

} // namespace Tarvish
