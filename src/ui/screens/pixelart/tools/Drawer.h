// What places a tool's pixel pattern on a picture at a touched pixel: the pen where it is touched, the dithering brush
// at the same place of the cell that holds it.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Color.h"

#include <span>

namespace Tarvish {
class Image;
}

namespace Tarvish::UI {

class DrawHistory;

class DrawerBase {
public:
    virtual ~DrawerBase() = default;

    /// Where the pattern is anchored for a touch at (x, y).
    virtual Point2 ChangePos(int x, int y, int /*kernel*/) const { return {x, y}; }
    /// Paints, and records, only the pixels inside the picture that do not have the colour already.
    void Draw(Image& canvas, int x, int y, int kernel, Color32 targetColor, std::span<const Point2> points,
              DrawHistory& history) const;
};

class PenDrawer : public DrawerBase {};

/// Cuts the picture into cells of the pattern's size, so that a stroke lays down an ordered dither wherever the
/// finger is in a cell.
class BrushDrawer : public DrawerBase {
public:
    Point2 ChangePos(int x, int y, int kernel) const override;
};

} // namespace Tarvish::UI
