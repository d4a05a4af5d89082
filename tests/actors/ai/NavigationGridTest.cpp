/*
 * Checks the navigation grid's byte form and the path search over it, on small maps drawn as text
 * or built by rule. Drawn makes a grid, Write and Read take it through bytes, and Finder hands it
 * to a path finder as shared constant data. A found path runs from the goal at the front to the
 * start at the back, both included; no path gives an empty optional.
 */
#include "actors/ai/GridPathFinder.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

/// A grid from rows written top to bottom as y runs down: '.' is open ground, '#' closed, a digit a dearer cell.
NavigationGrid Drawn(std::initializer_list<std::string_view> rows) {
    NavigationGrid grid{.Width = static_cast<int>(rows.begin()->size()), .Height = static_cast<int>(rows.size())};
    grid.Cells.resize(static_cast<std::size_t>(grid.Width) * grid.Height);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < grid.Width; ++x) {
            const char cell = row[x];
            // Cells lie column by column: the index is x * Height + y. In a grid of 4 by 4, (2, 0)
            // is cell 8 and (0, 3) is cell 3.
            grid.Cells[static_cast<std::size_t>(x) * grid.Height + y] = cell == '#' ? 0
                                                                        : cell == '.'
                                                                            ? 1
                                                                            : static_cast<std::uint8_t>(cell - '0');
        }
        ++y;
    }
    return grid;
}

GridPathFinder Finder(NavigationGrid grid) {
    return GridPathFinder(std::make_shared<const NavigationGrid>(std::move(grid)));
}

TEST(NavigationGrid, ReadsOnlyAWholeGridWhoseSidesArePowersOfTwo) {
    const NavigationGrid grid = Drawn({"..#.", ".#..", "....", "#..."});
    const std::string bytes = grid.Write();
    const auto read = NavigationGrid::Read(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Cells, grid.Cells);
    // Both are closed while their mirror images (0, 2) and (3, 0) are open, so swapping x and y on
    // the way would show.
    EXPECT_EQ(read->At({2, 0}), 0);
    EXPECT_EQ(read->At({0, 3}), 0);

    const auto refused = [](std::string bytes) {
        std::string error;
        // A refusal counts when it also says why: the error text must be filled in.
        return !NavigationGrid::Read(bytes, &error) && !error.empty();
    };
    EXPECT_TRUE(refused(bytes.substr(0, bytes.size() - 1))) << "a cell short";
    EXPECT_TRUE(refused(bytes + '\1')) << "a cell over";
    EXPECT_TRUE(refused("XNAV" + bytes.substr(4))) << "another kind of file";
    EXPECT_TRUE(refused(Drawn({"...", "...", "..."}).Write())) << "sides of three";
    // The length 8 is spelled out because a string made from the literal alone would end at its
    // first zero byte.
    EXPECT_TRUE(refused(std::string(NavigationGrid::Magic) + std::string("\0\0\0\x80\0\0\0\x80", 8)))
        << "sides too large to keep";
    EXPECT_TRUE(refused("TNAV"));
}

TEST(GridPathFinder, GoesRoundWallsAndThroughGapsOnEightNeighbours) {
    const auto finder = Finder(Drawn({"....", "###.", "....", "...."}));
    const auto path = finder.FindPath({0, 0}, {0, 2});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), Point2(0, 2));
    EXPECT_EQ(path->back(), Point2(0, 0));
    for (const Point2 cell : *path) EXPECT_NE(finder.Grid().At(cell), 0) << cell.ToString();
    for (std::size_t step = 1; step < path->size(); ++step) {
        const Point2 a = (*path)[step - 1], b = (*path)[step];
        // The larger of the two differences is at most 1, so each step goes to one of the eight
        // neighbours or stays.
        EXPECT_LE(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), 1);
    }
    // Through the one gap at (3, 1), diagonally in and out: (0,0) (1,0) (2,0) (3,1) (2,2) (1,2) (0,2).
    EXPECT_EQ(path->size(), 7u);
}

TEST(GridPathFinder, KeepsStartAndGoalInsideAndGivesUpOnWhatItCannotReach) {
    const auto finder = Finder(Drawn({"....", "....", "....", "...."}));
    const auto same = finder.FindPath({2, 2}, {2, 2});
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, std::vector<Point2>{Point2(2, 2)});
    // Points outside are pulled to the nearest cell inside: (-5, -9) becomes (0, 0) and (40, 3)
    // becomes (3, 3).
    const auto clamped = finder.FindPath({-5, -9}, {40, 3});
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->back(), Point2(0, 0));
    EXPECT_EQ(clamped->front(), Point2(3, 3));

    EXPECT_FALSE(Finder(Drawn({"..#.", "..#.", "..#.", "..#."})).FindPath({0, 0}, {3, 0})) << "walled off";
    EXPECT_FALSE(Finder(Drawn({"...#", "....", "....", "...."})).FindPath({0, 0}, {3, 0})) << "the goal is closed";
}

/// A winding corridor over a grid of that width and 64 rows: every other row a wall with a gap at alternate ends.
NavigationGrid Serpentine(int width) {
    NavigationGrid grid{.Width = width, .Height = 64};
    grid.Cells.assign(static_cast<std::size_t>(width) * 64, 1);
    for (int y = 1; y < 64; y += 2) {
        for (int x = 0; x < width; ++x) {
            // Rows 1, 5, 9 and so on open at the right end, rows 3, 7, 11 at the left, so the way
            // has to cross the full width between one wall and the next.
            const int gap = y % 4 == 1 ? width - 1 : 0;
            if (x != gap) grid.Cells[static_cast<std::size_t>(x) * 64 + y] = 0;
        }
    }
    return grid;
}

TEST(GridPathFinder, GivesUpWhenTheWayNeedsMoreThanTwoThousandCellsClosed) {
    // 32 open rows of 16 cells and 31 gaps make 543 cells, well under the limit; with rows of 128
    // it is 4,127, well over it.
    EXPECT_TRUE(Finder(Serpentine(16)).FindPath({0, 0}, {0, 62})) << "about 540 cells of corridor";
    EXPECT_FALSE(Finder(Serpentine(128)).FindPath({0, 0}, {0, 62})) << "about 4,100 cells of corridor";
}

} // namespace
} // namespace Tarvish
