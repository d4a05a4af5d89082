/*
 * Marks areas of a view on a grid of 64 by 36 cells and turns the marks back into rectangles. Add
 * takes areas in the view's own coordinates, while Runs and Boxes answer in fractions of it, from
 * 0 to 1. PixelBoxes builds on Boxes and moves the edges onto whole pixels.
 */
#include "engine/render/ScreenCover.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Tarvish {
namespace {

/// The cells from the one holding `low` to the one holding `high`, within `count` cells of `size` from `start`; empty
/// when none lies within.
std::pair<int, int> CellsAlong(float low, float high, float start, float size, int count) {
    // Written as negations so that NaN ends here too. The range 0 to -1 makes the caller's loop
    // run zero times.
    if (!(size > 0) || !(high > low)) return {0, -1};
    const float cell = size / static_cast<float>(count);
    const int first = static_cast<int>(std::floor((low - start) / cell));
    // The high end is exclusive: with cells of size 1 from 0, an area from 2 to 5 gives cells 2 to
    // 4, not 5.
    const int last = static_cast<int>(std::ceil((high - start) / cell)) - 1;
    // An area wholly outside comes out with its first cell past its last, and so stays empty.
    return {std::max(first, 0), std::min(last, count - 1)};
}

} // namespace

std::vector<Rect> ScreenCover::Runs() const {
    constexpr float Width = 1.0f / Columns, Height = 1.0f / Rows;
    std::vector<Rect> runs;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (!_cells[row * Columns + column]) continue;
            // The inner loop moves `column` to the run's last cell, so columns 2 to 4 become one
            // rectangle 3/64 wide.
            const int first = column;
            while (column + 1 < Columns && _cells[row * Columns + column + 1]) ++column;
            runs.push_back({first * Width, row * Height, (column + 1 - first) * Width, Height});
        }
    }
    return runs;
}

std::vector<Rect> ScreenCover::Boxes(bool marked) const {
    constexpr float Width = 1.0f / Columns, Height = 1.0f / Rows;
    // The runs still open, by their first and last column, with the row they began on.
    std::map<std::pair<int, int>, int> open;
    std::vector<Rect> boxes;
    const auto close = [&](const std::pair<int, int>& run, int from, int to) {
        boxes.push_back({run.first * Width, from * Height, (run.second + 1 - run.first) * Width, (to - from) * Height});
    };
    // Goes one row past the last, where no run is found, so that whatever is still open gets
    // closed.
    for (int row = 0; row <= Rows; ++row) {
        std::map<std::pair<int, int>, int> next;
        for (int column = 0; row < Rows && column < Columns; ++column) {
            if (_cells[row * Columns + column] != marked) continue;
            const int first = column;
            while (column + 1 < Columns && _cells[row * Columns + column + 1] == marked) ++column;
            // Only a run with exactly the same two ends continues a box; a wider or narrower one
            // starts its own. Columns 3 to 5 in rows 2 and 3 give one box, 2/36 high.
            const auto found = open.find({first, column});
            next.emplace(std::pair(first, column), found != open.end() ? found->second : row);
            if (found != open.end()) open.erase(found);
        }
        // Runs that went on were taken out above, so those left in `open` ended with the row
        // before.
        for (const auto& [run, from] : open) close(run, from, row);
        open = std::move(next);
    }
    return boxes;
}

std::vector<Rect> ScreenCover::PixelBoxes(bool marked, int width, int height) const {
    const auto edge = [](float fraction, int cells, int pixels) {
        // Gets back the whole cell number that the fraction was made from, free of rounding error.
        const float cell = std::round(fraction * static_cast<float>(cells));
        // The first pixel whose middle is at or past the edge. For 100 pixels over 64 cells, edge
        // 1 lies at 1.5625, and 1.0625 rounds up to pixel 2, as the middle of pixel 1 is at 1.5.
        // In a picture with fewer pixels than cells, a box may come out with no pixels.
        return std::ceil(cell * static_cast<float>(pixels) / static_cast<float>(cells) - 0.5f);
    };
    std::vector<Rect> boxes = Boxes(marked);
    for (Rect& box : boxes) {
        const Vector2 low(edge(box.X, Columns, width), edge(box.Y, Rows, height));
        const Vector2 high(edge(box.XMax(), Columns, width), edge(box.YMax(), Rows, height));
        box = Rect::FromCorners(low, high);
    }
    return boxes;
}

void ScreenCover::Add(const Rect& area) {
    // An area or a view without width or height gives an empty range and marks nothing.
    const auto [left, right] = CellsAlong(area.X, area.XMax(), _view.X, _view.Width, Columns);
    const auto [bottom, top] = CellsAlong(area.Y, area.YMax(), _view.Y, _view.Height, Rows);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) _cells.set(row * Columns + column);
}

} // namespace Tarvish
