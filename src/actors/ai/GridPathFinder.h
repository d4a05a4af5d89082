// A* over a navigation grid: eight neighbours, a diagonal step costing what a straight one does (the value of the
// cell stepped onto), twice the Manhattan distance as the estimate. A search that closes too many cells gives up.
#pragma once

#include "actors/ai/NavigationGrid.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class GridPathFinder {
public:
    static constexpr int MaxClosedCells = 2000;

    explicit GridPathFinder(std::shared_ptr<const NavigationGrid> grid);

    /// The cells from the goal back to the start, both included; none when the goal is out of reach. Start and
    /// goal are first moved into the grid.
    std::optional<std::vector<Point2>> FindPath(Point2 start, Point2 goal) const;
    const NavigationGrid& Grid() const { return *_grid; }

private:
    std::optional<std::vector<Point2>> Search(Point2 start, Point2 goal) const;

    std::shared_ptr<const NavigationGrid> _grid;
    // Kept between searches, which put back only the cells that they touched.
    mutable std::vector<int> _cost, _from;
    mutable std::vector<bool> _closed;
    mutable std::vector<int> _touched;
};

} // namespace Tarvish
