#include "ui/framework/controls/items/ItemList.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// As the grid packs: one pass, which looks for room only from the first row that is not full.
std::vector<Point2> PackAll(int columns, const std::vector<Point2>& footprints) {
    std::vector<std::vector<bool>> rows;
    std::vector<Point2> cells;
    int firstOpen = 0;
    for (const Point2 footprint : footprints) cells.push_back(ItemList::Pack(rows, columns, footprint, firstOpen));
    return cells;
}

/// Looking through every row for each item.
std::vector<Point2> PackScanningAll(int columns, const std::vector<Point2>& footprints) {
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

TEST(ItemListPacking, SkippingTheFullRowsPlacesAsScanningEveryRowDoes) {
    // A bag of mixed footprints, tall ones leaving holes that later small ones fill well above the last row.
    std::vector<Point2> footprints;
    for (int index = 0; index < 400; ++index) {
        const int kind = (index * 7 + index / 5) % 11;
        footprints.push_back(kind == 0   ? Point2{2, 2}
                             : kind == 1 ? Point2{1, 3}
                             : kind == 2 ? Point2{3, 1}
                                         : Point2{1, 1});
    }
    for (const int columns : {1, 4, 5}) {
        EXPECT_EQ(PackAll(columns, footprints), PackScanningAll(columns, footprints)) << columns << " columns";
    }
}

} // namespace
} // namespace Tarvish::Testing
