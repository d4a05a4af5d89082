/*
 * Finds a route between two tiles of a navigation grid by A*. FindPath runs Search, which fills
 * the per-cell cost, predecessor and closed arrays, and then resets the cells listed in _touched.
 * The arrays outlive a call though the methods are const, so two searches on one finder must not
 * overlap.
 */
#include "actors/ai/GridPathFinder.h"

#include <climits>
#include <cstdlib>
#include <queue>

namespace Tarvish {
namespace {

constexpr Point2 Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

struct Open {
    int Estimate;
    int Cost;
    int Cell;
    bool operator>(const Open& other) const { return Estimate > other.Estimate; }
};

// One diagonal step lowers this by 4 yet may cost 1: from (0, 0) to (3, 3) the estimate is 12,
// while three diagonal steps over tiles of value 1 cost 3. The search therefore heads straight for
// the goal, and its route need not be the cheapest.
int Heuristic(Point2 from, Point2 to) {
    return 2 * (std::abs(from.x - to.x) + std::abs(from.y - to.y));
}

} // namespace

GridPathFinder::GridPathFinder(std::shared_ptr<const NavigationGrid> grid)
    : _grid(std::move(grid)), _cost(_grid->Cells.size(), INT_MAX), _from(_grid->Cells.size(), -1),
      _closed(_grid->Cells.size(), false) {}

std::optional<std::vector<Point2>> GridPathFinder::FindPath(Point2 start, Point2 goal) const {
    const auto result = Search(start, goal);
    for (const int at : _touched) {
        _cost[at] = INT_MAX;
        _from[at] = -1;
        _closed[at] = false;
    }
    _touched.clear();
    return result;
}

std::optional<std::vector<Point2>> GridPathFinder::Search(Point2 start, Point2 goal) const {
    const NavigationGrid& grid = *_grid;
    start = grid.Clamp(start);
    goal = grid.Clamp(goal);
    // With a Height of 4, cell (2, 3) becomes 11, and 11 / 4 and 11 % 4 give it back.
    const auto key = [&](Point2 cell) { return cell.x * grid.Height + cell.y; };
    const auto cellOf = [&](int at) { return Point2(at / grid.Height, at % grid.Height); };

    // Costs by cell; a cell is closed when taken off the open list at its cost.
    std::vector<int>& cost = _cost;
    std::vector<int>& from = _from;
    std::vector<bool>& closed = _closed;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    cost[key(start)] = 0;
    _touched.push_back(key(start));
    open.push({Heuristic(start, goal), 0, key(start)});
    int closedCount = 0;
    while (!open.empty()) {
        const Open next = open.top();
        open.pop();
        // Improving a cell pushes a second entry and leaves the dearer one queued; that one is
        // dropped here.
        if (closed[next.Cell] || next.Cost > cost[next.Cell]) continue;
        const Point2 here = cellOf(next.Cell);
        if (here == goal) {
            std::vector<Point2> path;
            // The start keeps -1, as no step reaches it for less than 0.
            for (int at = next.Cell; at != -1; at = from[at]) path.push_back(cellOf(at));
            return path;
        }
        closed[next.Cell] = true;
        // A reopened cell counts again.
        if (++closedCount > MaxClosedCells) return std::nullopt;
        for (const Point2 step : Neighbours) {
            const Point2 cell = here + step;
            if (cell.x < 0 || cell.y < 0 || cell.x >= grid.Width || cell.y >= grid.Height) continue;
            const int value = grid.At(cell);
            if (value == 0) continue;
            const int at = key(cell);
            const int reached = next.Cost + value;
            if (reached >= cost[at]) continue;
            // A cheaper way to a cell, closed or not, opens it again.
            if (cost[at] == INT_MAX) _touched.push_back(at);
            cost[at] = reached;
            from[at] = next.Cell;
            closed[at] = false;
            open.push({reached + Heuristic(cell, goal), reached, at});
        }
    }
    return std::nullopt;
}

} // namespace Tarvish
