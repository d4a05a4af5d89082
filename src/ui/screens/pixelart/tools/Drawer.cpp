/*
 * Stamps a pattern of offsets around the anchor that ChangePos picks, and records each changed
 * pixel in the history with its old and new colour.
 */
#include "ui/screens/pixelart/tools/Drawer.h"

#include "engine/render/Image.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/screens/pixelart/tools/DrawHistory.h"

#include <algorithm>

namespace Tarvish::UI {

void DrawerBase::Draw(Image& canvas, int x, int y, int kernel, Color32 targetColor, std::span<const Point2> points,
                      DrawHistory& history) const {
    const Point2 anchor = ChangePos(x, y, kernel);
    for (const Point2& offset : points) {
        const Point2 pixel = anchor + offset;
        if (pixel.x < 0 || pixel.x >= canvas.Width() || pixel.y < 0 || pixel.y >= canvas.Height()) continue;
        const Color32 before = DrawExtension::GetPixel(canvas, pixel.x, pixel.y);
        // Dragging over pixels already painted thus adds no entries that undo would step through
        // without visible effect.
        if (before == targetColor) continue;
        history.Add(pixel.x, pixel.y, before, targetColor);
        DrawExtension::SetPixel(canvas, pixel.x, pixel.y, targetColor);
    }
}

Point2 BrushDrawer::ChangePos(int x, int y, int kernel) const {
    // At least 2, since a kernel of 0 would divide by zero. With a cell of 3, a touch at x = 6, 7
    // or 8 gives anchor 7, and offsets from -1 to 1 stay within that cell.
    const int cell = std::max(kernel, 2);
    return {x - x % cell + 1, y - y % cell + 1};
}

} // namespace Tarvish::UI
