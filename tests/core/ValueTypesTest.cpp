/*
 * Pins the arithmetic of small value types where rounding, wrap-around, equality or hashing could
 * easily change unnoticed. Most checks are plain calculations without shared state. The last test
 * is different: it moves the global floating origin and has to put it back.
 */
#include "core/maths/Point2.h"
#include "core/maths/WorldPosition.h"
#include "core/values/Money.h"

namespace Tarvish {
namespace {

using Shared::Economy::Currency;

TEST(Money, RefusesToMixCurrencies) {
    const Money gems(5, Currency::Gem), coins(5, Currency::Coin);
    EXPECT_EQ((gems + Money(3, Currency::Gem)).ToString(), "<Money Amount=8 Currency=Gem>");
    // Equals answers false for different currencies, while the == operator throws.
    EXPECT_FALSE(gems.Equals(coins));
    EXPECT_THAT([&] { return gems == coins; },
                testing::ThrowsMessage<Money::DifferentCurrencyException>("Different currencies: Gem != Coin"));
    EXPECT_THROW(gems - coins, Money::DifferentCurrencyException);
}

TEST(Money, WrapsAroundAt32Bits) {
    EXPECT_EQ((Money(INT32_MAX, Currency::Coin) + 1).Amount, INT32_MIN);
    // Only the low 32 bits are kept, so 2^32 + 1 becomes 1. Division drops the fraction toward
    // zero: -3.5 gives -3.
    EXPECT_EQ(Money((int64_t{1} << 32) + 1, Currency::Coin).Amount, 1);
    EXPECT_EQ((Money(-7, Currency::Gem) / 2).Amount, -3);
}

TEST(Point2, TruncatesProductsAndRoundsQuotientsToEven) {
    // Multiplying cuts 2.5 to 2 and -2.5 to -2. Dividing by a float rounds halves to the even
    // number, so 2.5 gives 2 but 3.5 gives 4. Dividing by an integer cuts toward zero again.
    EXPECT_EQ(Point2(5, -5) * 0.5f, Point2(2, -2));
    EXPECT_EQ(Point2(5, 7) / 2.0f, Point2(2, 4));
    EXPECT_EQ(Point2(3, 5) / 2.0f, Point2(2, 2));
    EXPECT_EQ(Point2(7, -7) / 2, Point2(3, -3));
    EXPECT_EQ(Point2(-5, 7) / 4, Point2(-1, 1));
    EXPECT_EQ(Point2(Vector2(-1.7f, 2.9f)), Point2(-1, 2));
}

// Neighbours are walked left, right, down, up; points that share a hash are still told apart.
TEST(Point2, WalksItsNeighboursInOrderAndHashesRowsAbove16Bits) {
    EXPECT_EQ(Point2::dirs, (std::array{Point2(-1, 0), Point2(1, 0), Point2(0, -1), Point2(0, 1)}));
    const std::hash<Point2> hash;
    EXPECT_EQ(hash({3, 0}), 3u);
    // The hash is x + 65536 * y, so -65533 + 65536 gives 3, the same as for (3, 0). Equality has
    // to compare the coordinates themselves.
    EXPECT_EQ(hash({-65533, 1}), 3u);
    EXPECT_NE(Point2(3, 0), Point2(-65533, 1));
    EXPECT_EQ(hash({2, 1}), 65538u);
    EXPECT_EQ(Point2().ToString(), "0, 0");
    EXPECT_EQ(Point2(12, -34).ToString(), "12, -34");
    EXPECT_DOUBLE_EQ(Point2(1, 1).Distance({4, 5}), 5);
}

TEST(WorldPosition, FollowsTheFloatingOrigin) {
    FloatingOrigin::Correction = {6400, 0, 12800};
    WorldPosition position{6500, 12900};
    // The client position is the world position less the correction: 6500 - 6400 and 12900 -
    // 12800. The way back adds it, 1 + 6400 and 2 + 12800, and drops the height of 50.
    EXPECT_EQ(position.ToClientPosition(), Vector3(100, 0, 100));
    position.SetFromClientPosition({1, 50, 2});
    EXPECT_EQ(position, (WorldPosition{6401, 12802}));
    // The correction is static and would shift positions in later tests if it stayed.
    FloatingOrigin::Correction = {};
}

} // namespace
} // namespace Tarvish
