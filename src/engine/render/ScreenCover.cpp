#include "engine/render/ScreenCover.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {
namespace {

/// The cells from the one holding `low` to the one holding `high`, within `count` cells of `size` from `start`; empty
/// when none lies within.
std::pair<int, int> CellsAlong(float low, float high, float start, float size, int count) {
    if (!(size > 0) || !(high > low)) return {0, -1};
    const float cell = size / static_cast<float>(count);
    const int first = static_cast<int>(std::floor((low - start) / cell));
    const int last = static_cast<int>(std::ceil((high - start) / cell)) - 1;
    return {std::max(first, 0), std::min(last, count - 1)};
}

} // namespace

std::vector<Rect> ScreenCover::Runs() const {
    constexpr float Width = 1.0f / Columns, Height = 1.0f / Rows;
    std::vector<Rect> runs;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (!_cells[row * Columns + column]) continue;
            const int first = column;
            while (column + 1 < Columns && _cells[row * Columns + column + 1]) ++column;
            runs.push_back({first * Width, row * Height, (column + 1 - first) * Width, Height});
        }
    }
    return runs;
}

void ScreenCover::Add(const Rect& area) {
    const auto [left, right] = CellsAlong(area.X, area.XMax(), _view.X, _view.Width, Columns);
    const auto [bottom, top] = CellsAlong(area.Y, area.YMax(), _view.Y, _view.Height, Rows);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) _cells.set(row * Columns + column);
}

} // namespace Tarvish
