#include "actors/ai/GridPathFinder.h"

#include <cstdlib>
#include <queue>
#include <unordered_map>

namespace Tarvish {
namespace {

constexpr Point2 Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

struct Open {
    int Estimate;
    int Cost;
    Point2 Cell;
    bool operator>(const Open& other) const { return Estimate > other.Estimate; }
};

int Heuristic(Point2 from, Point2 to) {
    return 2 * (std::abs(from.x - to.x) + std::abs(from.y - to.y));
}

} // namespace

std::optional<std::vector<Point2>> GridPathFinder::FindPath(Point2 start, Point2 goal) const {
    const NavigationGrid& grid = *_grid;
    start = grid.Clamp(start);
    goal = grid.Clamp(goal);
    const auto key = [&](Point2 cell) { return cell.x * grid.Height + cell.y; };

    struct Visit {
        int Cost;
        int From;
        bool Closed = false;
    };
    std::unordered_map<int, Visit> visits{{key(start), {0, -1}}};
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    open.push({Heuristic(start, goal), 0, start});
    int closed = 0;
    while (!open.empty()) {
        const Open next = open.top();
        open.pop();
        Visit& visit = visits.at(key(next.Cell));
        if (visit.Closed || next.Cost > visit.Cost) continue;
        if (next.Cell == goal) {
            std::vector<Point2> path;
            for (int at = key(goal); at != -1; at = visits.at(at).From)
                path.push_back({at / grid.Height, at % grid.Height});
            return path;
        }
        visit.Closed = true;
        if (++closed > MaxClosedCells) return std::nullopt;
        for (const Point2 step : Neighbours) {
            const Point2 cell{next.Cell.x + step.x, next.Cell.y + step.y};
            if (cell.x < 0 || cell.y < 0 || cell.x >= grid.Width || cell.y >= grid.Height) continue;
            const int value = grid.At(cell);
            if (value == 0) continue;
            const int cost = next.Cost + value;
            auto [found, added] = visits.try_emplace(key(cell), Visit{cost, key(next.Cell)});
            // A cheaper way to a cell, closed or not, opens it again.
            if (!added) {
                if (cost >= found->second.Cost) continue;
                found->second = {cost, key(next.Cell)};
            }
            open.push({cost + Heuristic(cell, goal), cost, cell});
        }
    }
    return std::nullopt;
}

} // namespace Tarvish
