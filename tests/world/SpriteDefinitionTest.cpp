#include "world/sprites/SpriteCollection.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::ElementsAre;

SpriteDefinition WithRows(int rows, std::vector<int> strips) {
    SpriteDefinition definition;
    for (int row = 0; row < rows; ++row) definition.Positions.insert(definition.Positions.end(), {{0, row}, {1, row}});
    definition.Strips = std::move(strips);
    return definition;
}

TEST(SpriteDefinition, JoinsTheRowsOfEachStripAndNeverTwoStrips) {
    EXPECT_THAT(WithRows(3, {}).Triangles(), ElementsAre(0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3));
    // Rows 0-1, then 2-4: nothing spans the gap between rows 1 and 2.
    EXPECT_THAT(WithRows(5, {2, 3}).Triangles(), ElementsAre(0, 2, 3, 0, 3, 1, 4, 6, 7, 4, 7, 5, 6, 8, 9, 6, 9, 7));
    // Counts beyond the rows there are draw nothing that is not there.
    EXPECT_THAT(WithRows(2, {1, 5}).Triangles(), ElementsAre());
}

} // namespace
} // namespace Tarvish
