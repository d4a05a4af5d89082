#include "ui/framework/controls/items/ItemList.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

std::vector<Point2> PackAll(int columns, const std::vector<Point2>& footprints) {
    std::vector<std::vector<bool>> rows;
    std::vector<Point2> cells;
    for (const Point2 footprint : footprints) cells.push_back(ItemList::Pack(rows, columns, footprint));
    return cells;
}

TEST(ItemListPacking, EachFootprintTakesTheFirstPlaceInReadingOrderWhereItFits) {
    struct Case {
        const char* What;
        int Columns;
        std::vector<Point2> Footprints;
        std::vector<Point2> Cells;
    };
    const std::vector<Case> cases{
        {"one cell each, row by row", 3, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        {"a tall item leaves room beside it below",
         3,
         {{1, 2}, {2, 1}, {1, 1}, {1, 1}},
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        {"a wide item that does not fit the rest of a row goes to the next",
         3,
         {{2, 1}, {2, 1}, {1, 1}},
         {{0, 0}, {0, 1}, {2, 0}}},
        // Only the start of a row and the cell after a taken run are tried: the tall item cannot squeeze in at
        // column 1 under the first row's gap, and goes after the run instead.
        {"a tall item tries only after runs",
         4,
         {{1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 2}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}},
        {"an item wider than the grid takes a row of its own", 2, {{1, 1}, {3, 1}, {1, 1}}, {{0, 0}, {0, 1}, {1, 0}}},
    };
    for (const Case& test : cases) EXPECT_EQ(PackAll(test.Columns, test.Footprints), test.Cells) << test.What;
}

} // namespace
} // namespace Tarvish::Testing
