/*
 * Drives a Sequence<float> through moves and waits on a clock stepped by hand, then checks the
 * easing curves it can use. Time passes without the channel being told; one Update must catch up
 * on whatever steps have ended since the last.
 */
#include "render/camera/Sequence.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

float After(Sequence<float>& channel, double seconds) {
    // An eighth is exact in binary, so times add up without drift; other spans round up to the
    // next eighth.
    for (int i = 0; i < seconds * 8; ++i) Time::Advance(0.125);
    return channel.Update();
}

TEST(SequenceTest, AChainMovesWaitsAndMovesOn) {
    Sequence<float> channel;
    channel.Add(99, 1, EaseType::Linear); // Replaced by the next.
    channel.Add(10, 1, EaseType::Linear);
    channel.Delay(2);
    channel.Add(20, 1, EaseType::EaseInQuad);
    EXPECT_NEAR(After(channel, 0.5), 5, 1e-3);
    EXPECT_NEAR(After(channel, 2), 10, 1e-3);
    // At 3.5 s the second move, begun at 3, is halfway: 10 + 10 * 0.5² = 12.5.
    EXPECT_NEAR(After(channel, 1), 12.5, 1e-3);
    EXPECT_EQ(After(channel, 1), 20);
    EXPECT_TRUE(channel.IsIdle());
}

TEST(SequenceTest, ALaterCallStartsAfreshFromWhereTheValueIs) {
    Sequence<float> channel;
    channel.Add(10, 1, EaseType::Linear);
    // Even a zero wait makes the next Add follow on instead of replacing the move.
    channel.Delay(0);
    channel.Add(500, 1, EaseType::Linear);
    After(channel, 0.25);
    Time::Advance(0.25);
    channel.Add(7, 1, EaseType::Linear);
    // The unread 0.25 s counts too: the new move starts from 5, not 2.5, so halfway to 7 is 6.
    EXPECT_NEAR(After(channel, 0.5), 6, 1e-3);
    EXPECT_EQ(After(channel, 3), 7);

    channel.Add(7, 1, EaseType::Linear);
    EXPECT_TRUE(channel.IsIdle());
}

TEST(SequenceTest, AStepThatFallsBetweenFramesStillGivesTheNextItsStart) {
    Sequence<float> channel;
    channel.Delay(1);
    channel.Add(10, 0.125f, EaseType::Linear);
    channel.Delay(0);
    channel.Add(20, 1, EaseType::Linear);
    EXPECT_EQ(After(channel, 0.5), 0);
    // The move to 10 ran unseen from 1 to 1.125 s; at 1.625 the next is halfway from 10 to 20.
    EXPECT_NEAR(After(channel, 1.125), 15, 1e-3);
}

TEST(EasingTest, EveryTypeRisesFromZeroToOne) {
    for (const EaseType type : EnumValues<EaseType>()) {
        EXPECT_NEAR(Eased(type, 0), 0, 1e-6) << EnumName(type);
        EXPECT_NEAR(Eased(type, 1), 1, 1e-6) << EnumName(type);
        const bool slowStart = EnumName(type).starts_with("EaseIn");
        // Linear gives exactly 0.25, so the strict comparison puts it with the curves that don't
        // start slowly.
        EXPECT_EQ(Eased(type, 0.25f) < 0.25f, slowStart) << EnumName(type);
    }
    EXPECT_FLOAT_EQ(Eased(EaseType::EaseOutCubic, 0.5f), 0.875f);
}

} // namespace
} // namespace Tarvish
