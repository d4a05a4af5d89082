/*
 * Supplies the offset patterns that the drawing tools stamp, and reads, writes, fills and clears
 * the pixels of a picture. GetNode turns a tool into a list of offsets, which a drawer lays around
 * its anchor pixel. FloodFill records its changes in the caller's DrawHistory but does not finish
 * the sequence, so the caller decides where the undo step ends.
 */
#include "ui/screens/pixelart/tools/DrawExtension.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "ui/screens/pixelart/tools/DrawHistory.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Tarvish::UI::DrawExtension {
namespace {

// Offsets from the anchor pixel: Size3 is a plus of 5 pixels, Size5 a diamond of 13 rather than a
// full square.
constexpr Point2 Size1[] = {{0, 0}};
constexpr Point2 Size3[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Point2 Size5[] = {{0, 0}, {-1, 0}, {1, 0},   {0, -1}, {0, 1},  {-2, 0}, {2, 0},
                            {0, 2}, {0, -2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr Point2 Bayer1[] = {{-1, -1}};
constexpr Point2 Bayer2[] = {{-1, -1}, {0, 0}};
// Exactly the pixels of the 2 by 2 cell that Bayer2 leaves open, so the two interlock; Bayer3 and
// Bayer3Inv split a 3 by 3 cell the same way, 5 pixels to 4.
constexpr Point2 Bayer2Inv[] = {{-1, 0}, {0, -1}};
constexpr Point2 Bayer3[] = {{-1, -1}, {0, 0}, {1, 1}, {-1, 1}, {1, -1}};
constexpr Point2 Bayer3Inv[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

} // namespace

// Four bytes a pixel, in the order r, g, b, a. x and y must lie inside the picture;
// DrawerBase::Draw and FloodFill test them before they come here.
Color32 GetPixel(const Image& picture, int x, int y) {
    const uint8_t* pixel = picture.Row(y) + 4 * x;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void SetPixel(Image& picture, int x, int y, Color32 color) {
    uint8_t* pixel = picture.Row(y) + 4 * x;
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = color.a;
}

std::span<const Point2> GetPenPoint2(PenType size) {
    switch (size) {
    case PenType::Size1: return Size1;
    case PenType::Size3: return Size3;
    case PenType::Size5: return Size5;
    }
    throw std::out_of_range("size");
}

std::span<const Point2> GetBrushPoint2(BrushType type) {
    switch (type) {
    case BrushType::Bayer1: return Bayer1;
    case BrushType::Bayer2: return Bayer2;
    case BrushType::Bayer2Inv: return Bayer2Inv;
    case BrushType::Bayer3: return Bayer3;
    case BrushType::Bayer3Inv: return Bayer3Inv;
    }
    throw std::out_of_range("type");
}

std::span<const Point2> GetNode(const ToolDatum* tool) {
    // The eraser is a PenToolDatum too, so it gets pen patterns here. A null tool fails both casts
    // and ends with the empty span.
    if (const auto* pen = dynamic_cast<const PenToolDatum*>(tool)) return GetPenPoint2(pen->PenType);
    if (const auto* brush = dynamic_cast<const BrushToolDatum*>(tool)) return GetBrushPoint2(brush->BrushType);
    return {};
}

Point2 GetContourSquareSize(std::span<const Point2> nodes) {
    if (nodes.empty()) return {0, 0};
    // Starting both corners at the origin counts it in even when no offset names it: Bayer1 holds
    // only (-1, -1), yet gives (2, 2).
    Point2 low{0, 0}, high{0, 0};
    for (const Point2& node : nodes) {
        low = {std::min(low.x, node.x), std::min(low.y, node.y)};
        high = {std::max(high.x, node.x), std::max(high.y, node.y)};
    }
    return high - low + Point2{1, 1};
}

void FloodFill(Image& picture, int tX, int tY, Color32 targetColor, DrawHistory& history) {
    const int width = picture.Width(), height = picture.Height();
    if (tX < 0 || tY < 0 || tX >= width || tY >= height) return;
    // The whole picture is read once into one array, worked on, and written back once.
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = GetPixel(picture, x, y);
    const auto at = [&](int x, int y) -> Color32& { return pixels[static_cast<size_t>(y) * width + x]; };
    // A copy, not a reference, because the start pixel is itself recoloured during the fill.
    const Color32 source = at(tX, tY);
    if (source == targetColor) return;

    std::deque<Point2> queue{{tX, tY}};
    const auto fills = [&](int x, int y) { return at(x, y) == source && !(at(x, y) == targetColor); };
    const auto visit = [&](int x, int y) {
        if (!fills(x, y)) return false;
        // The old colour is recorded before it is overwritten. Once recoloured, the pixel no
        // longer matches the source, so it is neither filled nor recorded twice. HistoryUpdated is
        // raised here while the picture still holds its old pixels.
        history.Add(x, y, at(x, y), targetColor);
        at(x, y) = targetColor;
        // Only rows above and below are queued; the loops below cover left and right. A queued
        // pixel may be filled by another run before its turn, and visit then turns it down.
        if (y + 1 < height && fills(x, y + 1)) queue.push_back({x, y + 1});
        if (y - 1 >= 0 && fills(x, y - 1)) queue.push_back({x, y - 1});
        return true;
    };
    while (!queue.empty()) {
        const Point2 start = queue.front();
        queue.pop_front();
        // The run goes right from the start pixel, then left from its neighbour. In a row of
        // matching pixels 2 to 6 with the start at 4, it fills 4, 5, 6 and then 3, 2.
        for (int x = start.x; x < width && visit(x, start.y); ++x) {
        }
        for (int x = start.x - 1; x >= 0 && visit(x, start.y); --x) {
        }
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(picture, x, y, at(x, y));
}

std::shared_ptr<Texture> MakeTexture(int width, int height) {
    return std::make_shared<Texture>(
        Image(width, height),
        TextureSampling{.Filter = TextureFilter::Point, .Wrap = TextureWrap::Clamp, .Mipmaps = true});
}

std::shared_ptr<Texture> MakeEmptyTexture(int width, int height) {
    return MakeTexture(width, height);
}

// Works on the same Texture object, so others that hold it see it cleared as well; null is handed
// back unchanged.
std::shared_ptr<Texture> Clear(std::shared_ptr<Texture> texture) {
    if (texture) texture->SetPixels(Image(texture->Width(), texture->Height()));
    return texture;
}

} // namespace Tarvish::UI::DrawExtension
