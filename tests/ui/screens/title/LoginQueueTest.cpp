/*
 * Feeds two login queues with places and times and checks the waits they work out; both remember
 * earlier calls, so the order of the calls matters.
 */
#include "core/json/JsonValue.h"
#include "ui/screens/title/login/HardcapQueue.h"
#include "ui/screens/title/login/TimedTicketQueue.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(HardcapQueue, EstimatesFromThePaceThatItHasSeen) {
    HardcapQueue queue;
    EXPECT_EQ(queue.Advance(100, 10), std::nullopt);
    // 10 places in 15 seconds make 1.5 seconds a place, times the 90 left.
    EXPECT_EQ(queue.Advance(90, 25), 135);
    EXPECT_EQ(queue.Advance(90, 40), 135) << "a standstill keeps the pace";
    EXPECT_EQ(queue.Advance(60, 55), 60) << "the mean of 1.5 and 0.5 seconds a place";
}

JsonValue Ticket(int enterableBefore, int updatedAt) {
    return JsonValue(JsonValue::Object{{"enterable_before", enterableBefore},
                                       {"info_updated_at", std::to_string(updatedAt)},
                                       {"estimated_position_per_seconds", "2.5"},
                                       {"estimated_duration_per_seconds", 3}});
}

TEST(TimedTicketQueue, LetsInAtTheTicketsTimeOrWhenTheInformationIsStale) {
    TimedTicketQueue queue;
    // Counted from the first update time: 1000 - 899 = 101, which times 2.5 is 252 with the
    // fraction dropped, and times 3 is 303.
    const auto place = queue.Advance(Ticket(899, 1000), 5);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->Position, 252);
    EXPECT_EQ(place->WaitSeconds, 303);

    EXPECT_TRUE(queue.Advance(Ticket(999, 1000), 185));
    // Information that came at 5 still holds at 185 but is stale at 186, and an empty result lets
    // the player in.
    EXPECT_FALSE(queue.Advance(Ticket(999, 1000), 186));
    EXPECT_TRUE(queue.Advance(Ticket(999, 1170), 186));
    EXPECT_FALSE(queue.Advance(Ticket(1000, 1170), 186));
}

} // namespace
} // namespace Tarvish
