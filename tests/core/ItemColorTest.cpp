/*
 * Checks how an item colour counts, fills up, parses, compares and bleaches its up to three parts.
 */
#include "core/values/ItemColor.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(ItemColor, CountsSpreadsAndComparesItsColours) {
    // The blue is not counted because an empty part comes before it.
    EXPECT_EQ(ItemColor("FF0000", "", "0000FF").Count(), 1);
    EXPECT_EQ(ItemColor("FF0000", "00FF00", "").ToThreeColor(), ItemColor("FF0000", "00FF00", "FF0000"));
    EXPECT_EQ(ItemColor(-1), ItemColor());
    EXPECT_NE(ItemColor(1), ItemColor(2));
    // An index past the end wraps around: 7 mod 2 is 1, the second colour.
    EXPECT_EQ(ItemColor::FromText("FF0000 00FF00")[7], (Color{0, 1, 0, 1}));
    EXPECT_EQ(ItemColor::FromText("111111 222222 333333 444444").ToHexes().size(), 3u);
}

TEST(ItemColor, BleachingFadesATintTowardWhite) {
    ItemColor color(Color{1, 0, 0, 1});
    // The strength is kept in the alpha of the raw colour. Indexing applies it instead: green and
    // blue go halfway from 0 to 1, and alpha reads 1 again.
    color.Bleaching(0, 0.5f);
    EXPECT_EQ(color.GetColor(0, true), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(color[0], (Color{1, 0.5f, 0.5f, 1}));
}

} // namespace
} // namespace Tarvish
