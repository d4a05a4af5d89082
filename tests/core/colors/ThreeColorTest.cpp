/*
 * Checks that indexing a colour triple reads and writes its own three members, and that a default
 * triple is gray throughout.
 */
#include "core/colors/ThreeColor.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

TEST(ThreeColor, ChannelsCountRoundByThreeAndTheRestIsTheThird) {
    ThreeColor dyes{Red, Green, Blue};
    struct Case {
        int channel;
        Color dye;
    };
    // The negatives follow the C++ remainder: -1 and -2 fall to the third colour, while -3 % 3 is
    // 0, the first.
    for (const Case& c : {Case{0, Red}, Case{1, Green}, Case{2, Blue}, Case{3, Red}, Case{4, Green}, Case{-1, Blue},
                          Case{-2, Blue}, Case{-3, Red}}) {
        EXPECT_EQ(dyes[c.channel], c.dye) << c.channel;
    }
    dyes[5] = Colors::White;
    EXPECT_EQ(dyes.C3, Colors::White) << "written through the same channel";
    EXPECT_EQ(ThreeColor(), (ThreeColor{Colors::Gray, Colors::Gray, Colors::Gray}));
}

} // namespace
} // namespace Tarvish
