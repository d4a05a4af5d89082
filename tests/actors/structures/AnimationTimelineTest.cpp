#include "actors/structures/AnimationTimeline.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Entries = std::vector<AnimationTimeline::Entry>;

TEST(AnimationTimeline, PlaysFromTheLatestStartedClipUntilTheNextIsDue) {
    const Entries timeline{{"open", 10}, {"spin", 20}, {"close", 30}};
    struct Case {
        double Now;
        Entries Started;
        std::optional<double> NextStart;
    };
    const Case cases[] = {
        {5, {}, 10},              // all still to come: nothing now, and a look again at the first start
        {15, {{"open", 10}}, 20}, // one begun
        {25, {{"spin", 20}}, 30}, // the later one alone, not the one before it
        {35, {{"close", 30}}, std::nullopt},
    };
    for (const Case& at : cases) {
        const auto plan = AnimationTimeline::Plan(timeline, {}, at.Now);
        EXPECT_EQ(plan.Started, at.Started) << at.Now;
        EXPECT_EQ(plan.NextStart, at.NextStart) << at.Now;
    }
    // A clip without a start time plays from wherever the timeline stands.
    EXPECT_EQ(AnimationTimeline::Plan({{"idle", 0}, {"wave", 40}}, {}, 50).Started, (Entries{{"wave", 40}}));
    EXPECT_EQ(AnimationTimeline::Plan({{"idle", 0}, {"wave", 40}}, {}, 30).Started, (Entries{{"idle", 0}}));
}

// What plays goes on untouched, but the clip still to come is not forgotten: it starts when it is due.
TEST(AnimationTimeline, AnUnchangedTimelineStillWaitsForItsNextClip) {
    const Entries timeline{{"open", 10}, {"close", 30}};
    const auto first = AnimationTimeline::Plan(timeline, {}, 15);
    const auto again = AnimationTimeline::Plan(timeline, first.Started, 16);
    EXPECT_TRUE(again.Unchanged);
    EXPECT_EQ(again.NextStart, 30);
    const auto later = AnimationTimeline::Plan(timeline, first.Started, 31);
    EXPECT_FALSE(later.Unchanged);
    EXPECT_EQ(later.Started, (Entries{{"close", 30}}));
}

} // namespace
} // namespace Tarvish
