/*
 * Checks numeric helpers against values that can be worked out by hand: angles and vectors, Bezier
 * curves, matching of keys to values, text formulas and weighted draws. BipartiteMatching keeps
 * state between calls: SetLink adds choices, Match assigns them, GetLink and GetRemainCount read
 * the outcome, and Reset must come before an unrelated set of links.
 */
#include "core/maths/Maths.h"
#include "core/maths/BipartiteMatching.h"
#include "core/maths/Curves.h"
#include "core/maths/ExpressionParser.h"
#include "core/maths/WeightedCandidate.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Maths;

TEST(Maths, FollowsTheWorldsAngleConventions) {
    // Results lie above -180 and up to 180 inclusive, so -180 becomes 180; -910 needs three turns
    // to reach 170.
    const std::pair<float, float> normalised[] = {{181, -179}, {-180, 180}, {540, 180}, {-190, 170}, {-910, 170}};
    for (const auto& [angle, expected] : normalised) EXPECT_EQ(NormalizeAngDeg(angle), expected);
    // Adding 360 to so small a negative float rounds to 360 itself, which must come out as 0.
    EXPECT_EQ(PositiveAngDeg(-1e-6f), 0);
    EXPECT_EQ(DistanceAngDeg(350, 10), 20);
    for (const float yaw : {0, 90, 180, 270, 333}) EXPECT_NEAR(CalcYaw(CalcDirectionFromYaw(yaw)), yaw, 1e-3);
    EXPECT_FLOAT_EQ(CalcYaw({1, 5, 0}), 90);

    // The target is 10 away along the ground, so a limit of 30 degrees allows 10 * tan(30) =
    // 5.7735 above its height of 2.
    EXPECT_NEAR(LimitPitchWithTarget({10, 12, 0}, {0, 2, 0}, -30, 30).y, 2 + 5.7735f, 1e-3);
    // The sign of the pitch picks the limit, not the side crossed: a shallow upward look goes to the upper one.
    EXPECT_NEAR(CalcPitchWithTarget(LimitPitchWithTarget({10, 0.875f, 0}, {}, 10, 30), {}), 30, 1e-3);
    // Straight overhead has no ground direction: within a right angle or wider, never within a narrower one.
    EXPECT_TRUE(CheckWithinAngle({}, {0, 0, 1}, {0, 5, 0}, 90));
    EXPECT_FALSE(CheckWithinAngle({}, {0, 0, 1}, {0, 5, 0}, 89));
    // On the ground the directions are 45 degrees apart; with the height of 3 counted they would
    // be 77 apart and fail.
    EXPECT_TRUE(CheckWithinAngle({}, {0, 3, 1}, {1, 0, 1}, 60));
    EXPECT_FALSE(CheckWithinAngle({}, {0, 3, 1}, {4, 0, 1}, 60));
    EXPECT_NEAR(LineLineIntersect({0, 0, 0}, {10, 0, 0}, {5, 0, -1}, {5, 0, 1})->x, 5.5f, 1e-4);
    EXPECT_FALSE(LineLineIntersect({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 1}));

    EXPECT_EQ(Mod(7, 3), 1);
    // The result takes the divisor's sign, where C++ % would give -1.
    EXPECT_EQ(Mod(-7, 3), 2);
    EXPECT_EQ(Clamp(std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0), 0);
    EXPECT_EQ(ClampEndWithDistance({1, 2, 3}, {4, 6, 3}, 5), Vector3(4, 6, 3)) << "the end itself at its distance";
    EXPECT_EQ(GetRandomSurroundingPos({3, 40, 3}, 2).y, 0);
}

TEST(Maths, WalksCurvesInEvenSteps) {
    const BezierCurve3 straight{{0, 0}, {5, 0}, {10, 0}};
    float ratio = 0;
    EXPECT_TRUE(straight.Next(4, ratio));
    EXPECT_FLOAT_EQ(ratio, 0.375f);
    ratio = 0.8f;
    EXPECT_FALSE(straight.Next(4, ratio));
    // From 0.8 just 2 of the 4 units are left, so ratio now holds a share of the step, 2 / 4, and
    // no longer a place on the curve.
    EXPECT_NEAR(ratio, 0.5f, 1e-5);
    EXPECT_NEAR((BezierCurve3{{0, 0}, {8, 0}, {10, 0}}.Length()), 10, 1e-3);
    EXPECT_NEAR((BezierCurve3{{0, 0}, {100, 0}, {100, 100}}.Length()), 162.32f, 0.01);

    const BezierCurve4 bend = MakeBezierCurve4({0, 0}, {200, 200}, {1, 0}, {0, 1});
    EXPECT_EQ(bend.P2, Vector2(200, 0));
    EXPECT_EQ(bend.P3, Vector2(200, 0));
    ratio = 0;
    ASSERT_TRUE(bend.Next(50, ratio));
    // The curve is still nearly flat here, so the straight distance from the start can stand in
    // for the length walked.
    EXPECT_NEAR(glm::length(bend.Get(ratio)), 50, 0.02);

    float velocity = 3;
    EXPECT_NEAR(CalculateSpring(0.0f, 10.0f, velocity, 1, 20, 1000), 10, 0.01);
}

TEST(BipartiteMatching, GivesEachKeyOneOfItsValuesAndNoValueTwice) {
    struct Case {
        std::vector<std::pair<int, int>> Links;
        int Matched;
        std::vector<int> Held;
    };
    // In Held, -1 marks a key without a value. In the third case key 0 has to take 1 so that key 1
    // can have 0, its one choice.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}}, 2, {0, 1}},
        {{{0, 0}, {1, 0}}, 1, {0, -1}},
        {{{0, 0}, {0, 1}, {1, 0}}, 2, {1, 0}},
        {{{1, 0}, {2, 0}, {2, 1}}, 2, {-1, 0, 1}},
    };
    BipartiteMatching matching;
    for (const auto& [links, matched, held] : cases) {
        matching.Reset();
        for (const auto& [key, value] : links) matching.SetLink(key, value);
        // The second run starts from a finished match and must change neither the count nor the
        // pairs.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(matching.Match(), matched);
            for (int key = 0; key < std::ssize(held); ++key) EXPECT_EQ(matching.GetLink(key), held[key]) << key;
        }
    }
    EXPECT_EQ(matching.GetRemainCount(1), 0) << "its value is held";
    matching.Reset();
    EXPECT_EQ(matching.GetLink(0), -1);
    matching.SetLink(2, 5);
    EXPECT_EQ(std::tuple(matching.GetRemainCount(2), matching.Match(), matching.GetLink(2), matching.GetLink(3)),
              std::tuple(1, 1, 5, -1));
}

TEST(BipartiteMatching, MovesEarlierKeysOnToMakeRoom) {
    BipartiteMatching matching;
    for (int key = 0; key < 4; ++key) {
        for (int value = 0; value < 3; ++value) matching.SetLink(key, value);
    }
    EXPECT_EQ(matching.Match(), 3);
    // Key 1 takes 0 and pushes key 0 to 1; key 2 takes 0, pushing key 1 to 1 and key 0 to 2; key 3
    // then finds nothing free.
    EXPECT_THAT((std::array{matching.GetLink(0), matching.GetLink(1), matching.GetLink(2), matching.GetLink(3)}),
                testing::ElementsAre(2, 1, 0, -1));

    // One path through every key, which recursion would not survive.
    matching.Reset();
    constexpr int Keys = 5000;
    for (int key = 0; key < Keys; ++key) {
        matching.SetLink(key, key);
        matching.SetLink(key, key + 1);
    }
    EXPECT_EQ(matching.Match(), Keys);
    EXPECT_EQ(matching.GetRemainCount(Keys - 1), 1);
    // Key 5000 can have just value 0, so key 0 moves to 1, key 1 to 2, and so on until key 4999
    // takes the free 5000.
    matching.SetLink(Keys, 0);
    EXPECT_EQ(matching.Match(), Keys + 1);
}

TEST(Expression, EvaluatesTheTablesFormulas) {
    // int rounds down, so int(-0.5) is -1 and the sum is 3 - 1 = 2. round takes halves to the even
    // number: 2 + 49 = 51. A true comparison counts as 1.
    const std::pair<const char*, double> cases[] = {{"max(1, level * 2)", 14},     {"ceil(level/3)+int(-0.5)", 2},
                                                    {"log(8, 2) + Log10(100)", 5}, {"round(2.5) + pow(level, 2)", 51},
                                                    {"level % 4 > 2", 1},          {"if(level < 5, 1, 2)", 2}};
    for (const auto& [formula, value] : cases)
        EXPECT_DOUBLE_EQ(Expression(formula).Evaluate({{"level", 7}}), value) << formula;

    const Expression twice("x * 2");
    // -2.9 is cut toward zero, and a result too large for int becomes the largest int.
    EXPECT_EQ(twice.ToInt32({{"x", -1.45}}), -2);
    EXPECT_EQ(twice.ToInt32({{"x", 1e300}}), std::numeric_limits<int>::max());
    for (const Expression& broken : {twice, Expression("1 +"), Expression("")}) {
        EXPECT_EQ(broken.ToDouble({}, 9), 9);
        EXPECT_NE(Testing::TakeErrors(), "");
    }
}

TEST(WeightedCandidate, PicksInProportionToTheWeights) {
    const std::vector<WeightedCandidate> candidates{{1}, {0}, {3}};
    int picks[3] = {};
    for (int draw = 0; draw < 4000; ++draw) ++picks[WeightedCandidate::Select(candidates) - candidates.data()];
    // A weight of 1 in 4 expects 1000 of 4000 draws with a standard deviation near 27, so a margin
    // of 100 leaves room for chance.
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
}

} // namespace
} // namespace Tarvish
