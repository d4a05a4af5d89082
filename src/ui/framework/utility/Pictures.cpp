/*
 * Resamples a texture region, crops transparent margins and orders colours, with no state between
 * calls. Resizing takes each pixel from GetTextureAreaColor; RemoveSpace builds on
 * GetNonespaceArea and DivideRect; ColorComparison compares the keys that GetSeperatedHsvColor
 * derives by way of RGBtoHSV.
 */
#include "ui/framework/utility/Pictures.h"

#include "engine/math/Scalar.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Tarvish::UIUtility {

namespace {

std::uint8_t ToByte(float channel) {
    // The sums behind an average may fall a hair short of the byte that they stand for.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 1e-3f);
}

/// Colour is averaged over the texels that are not transparent, alpha over all of them.
Color32 GetTextureAreaColor(const Image& image, Rect area) {
    Color sum = Colors::Clear;
    float opaqueArea = 0;
    for (int y = FloorToInt(area.Y); y < CeilToInt(area.YMax()); ++y) {
        for (int x = FloorToInt(area.X); x < CeilToInt(area.XMax()); ++x) {
            // The part of this texel that lies inside the area, per axis: for an area from x 0.25
            // to 1.25, texel 0 counts 0.75 and texel 1 counts 0.25.
            const Vector2 covered = glm::min(Vector2(x + 1, y + 1), area.Max()) - glm::max(Vector2(x, y), area.Min());
            const Color share = image.Pixel(x, y) * (covered.x * covered.y);
            if (share.a <= 0) continue;
            sum = sum + share;
            opaqueArea += covered.x * covered.y;
        }
    }
    if (opaqueArea <= 0) return {};
    // Dividing by the opaque part alone keeps clear texels from darkening edges. An area half
    // opaque red and half clear gives full red with alpha 127.
    const Color average = sum * (1 / opaqueArea);
    return {ToByte(average.r), ToByte(average.g), ToByte(average.b), ToByte(sum.a / (area.Width * area.Height))};
}

std::array<int, 3> GetSeperatedHsvColor(Color color) {
    constexpr int HueSteps = 8, LightSteps = 8, SaturationSteps = 4;
    const auto [hue, saturation, value] = RGBtoHSV(color);
    const float luminance = color.r * color.r * 0.299f + color.g * color.g * 0.587f + color.b * color.b * 0.114f;

    const int hueKey = static_cast<int>(hue * HueSteps);
    const int light = static_cast<int>(luminance * LightSteps);
    const int saturationKey = static_cast<int>(saturation * SaturationSteps);
    // In odd hue steps the other two keys count backwards: light 2 and saturation 1 become 6 and
    // 3.
    if (hueKey % 2 == 1) return {hueKey, LightSteps - light, SaturationSteps - saturationKey};
    return {hueKey, light, saturationKey};
}

} // namespace

std::vector<Color32> ResizeTexturePixels(const Texture& texture, Rect uv, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const Vector2 texels(texture.Width(), texture.Height());
    const Vector2 source = uv.Size() * texels;
    // The larger ratio makes the whole region fit, and the origin centres it. A 200 by 100 region
    // going to 50 by 50 gets scale 4 and starts at y = -50 relative to the region, which leaves a
    // margin of 50 texels above and below.
    const float scale = std::max(source.x / width, source.y / height);
    const Vector2 origin = uv.Min() * texels - (Vector2(width, height) * scale - source) * 0.5f;

    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(GetTextureAreaColor(texture.Pixels(), {origin.x + scale * x, origin.y + scale * y, 1, 1}));
    }
    return pixels;
}

std::vector<Color32> ResizeTexturePixels(const Texture& texture, int width, int height) {
    return ResizeTexturePixels(texture, {0, 0, 1, 1}, width, height);
}

// On entry width and height are the size of the picture, on return that of the crop; rect receives
// the crop as fractions of the old size. A picture without a visible pixel becomes a single
// default one.
std::vector<Color32> RemoveSpace(std::span<const Color32> pixels, int& width, int& height, Rect& rect) {
    Rect area = GetNonespaceArea(pixels, width, height);
    const bool isEmpty = area.Width < 0 || area.Height < 0;
    // The corners are texel indices, both inclusive, hence the 1: columns 2 to 5 have a difference
    // of 3 but are 4 wide.
    area = isEmpty ? Rect{0, 0, 1, 1} : Rect{area.X, area.Y, area.Width + 1, area.Height + 1};

    // Rows are still addressed by the old width, which is about to be overwritten.
    const int stride = width;
    rect = DivideRect(area, width, height);
    width = static_cast<int>(area.Width);
    height = static_cast<int>(area.Height);
    if (isEmpty) return {Color32{}};

    std::vector<Color32> cropped;
    for (int y = static_cast<int>(area.Y); y < area.YMax(); ++y) {
        const auto row = pixels.subspan(y * stride + static_cast<int>(area.X), width);
        cropped.insert(cropped.end(), row.begin(), row.end());
    }
    return cropped;
}

Rect GetNonespaceArea(std::span<const Color32> pixels, int width, int height) {
    // Starting from opposite extremes leaves min above max when no pixel is visible; RemoveSpace
    // recognizes an empty picture by the negative size.
    Vector2 min(width, height);
    Vector2 max(0, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x].a == 0) continue;
            min = glm::min(min, Vector2(x, y));
            max = glm::max(max, Vector2(x, y));
        }
    }
    return Rect::FromCorners(min, max);
}

Rect DivideRect(Rect rect, float x, float y) {
    return {rect.X / x, rect.Y / y, rect.Width / x, rect.Height / y};
}

std::array<float, 3> RGBtoHSV(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black has no hue, and -1 sorts it ahead of the other colours in ColorComparison.
    if (max == 0) return {-1, 0, 0};
    const float delta = max - min;
    // Greys leave here with hue 0, before the division by delta.
    if (delta == 0) return {0, 0, max};

    const float sector = color.r == max   ? (color.g - color.b) / delta
                         : color.g == max ? 2 + (color.b - color.r) / delta
                                          : 4 + (color.r - color.g) / delta;
    // Hue is in degrees, and a negative sector wraps round: (1, 0, 0.5) gives sector -0.5, so 330.
    return {sector * 60 + (sector < 0 ? 360 : 0), delta / max, max};
}

int ColorComparison(Color first, Color second) {
    const auto firstKeys = GetSeperatedHsvColor(first);
    const auto secondKeys = GetSeperatedHsvColor(second);
    const auto [a, b] = std::ranges::mismatch(firstKeys, secondKeys);
    // The first key that differs decides, negative when the first colour goes earlier. Zero means
    // equal keys, which different colours can share.
    return a == firstKeys.end() ? 0 : *a - *b;
}

} // namespace Tarvish::UIUtility
