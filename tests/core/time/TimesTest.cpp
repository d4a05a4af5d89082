/*
 * Checks the reading and wording of times against a server clock fixed by the fixture, and then
 * the helpers that run work later: delayed calls, a coroutine binder and a player of timed queues.
 * The latter depend on the sandbox advancing frames, so nothing but a call with a negative delay
 * has happened before the first Run call.
 */
#include "core/time/Times.h"
#include "core/scene/QUtility.h"
#include "core/session/Host.h"
#include "core/time/CoroutineBinder.h"
#include "core/time/DelayedFunction.h"
#include "core/time/TimeSequencePlayer.h"
#include "engine/base/Time.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tarvish {
namespace {

// Midnight UTC, which is 09:00 on the wall clock of the server below.
constexpr double NewYear2020 = 1577836800;

// The fixture is itself the Host, so the code under test takes its time and its nine-hour offset
// from here.
class ServerInSeoul : public testing::Test, public Host {
    void SetUp() override { Install(this); }
    void TearDown() override { Install(nullptr); }
    double ServerTime() const override { return NewYear2020; }
    double TimezoneOffset() const override { return 9; }
};

TEST_F(ServerInSeoul, ATimeWithoutAZoneIsTheServersWallClock) {
    // Midnight in Seoul comes nine hours before midnight UTC, hence -9 × 3600. A zone in the text
    // wins over the server's: 22:30 at -01:30 is 24:00 UTC.
    const std::pair<const char*, double> cases[] = {{"2020-01-01 09:00:00", 0},
                                                    {"2020-01-01T00:00:00.5Z", 0.5},
                                                    {"2020/1/1", -9 * 3600},
                                                    {"2019-12-31T22:30-01:30", 0}};
    for (const auto& [text, offset] : cases)
        EXPECT_EQ(Times::ParseDateTimeToUnixTime(text), NewYear2020 + offset) << text;
    for (const char* text : {"", "2021-02-29", "2020-01-01 24:00", "soon"}) EXPECT_FALSE(Times::TryParse(text)) << text;
}

TEST_F(ServerInSeoul, WordsTimesForScreens) {
    // Sixteen hours after midnight UTC is 16:00 UTC, or 01:00 on the next day in Seoul.
    EXPECT_EQ(Times::GetDateString(NewYear2020, NewYear2020 + 16 * 3600, "{0:M.d HH}"), "1.1 09 - 1.2 01");
    // A start of 0 leaves its side blank, and an end beyond any calendar still gives a year.
    EXPECT_EQ(Times::GetDateString(0, 1e300, "{0:yyyy}"), "- 10000");
    EXPECT_EQ(Times::Timeago(NewYear2020 - 59.9), "방금");
    EXPECT_EQ(Times::Timeago(NewYear2020 - 60), "1분 전");
    // An unset time (0, or a sender's few seconds after it) has no age, rather than one of fifty years.
    for (const double unset : {0.0, 1000.0, -5.0, std::nan("")}) EXPECT_EQ(Times::Timeago(unset), "") << unset;
    EXPECT_EQ(Times::GetRemainTime(NewYear2020 - 5), "0초");
}

TEST(DelayedCalls, WaitCoalesceAndLapseWithTheirOwner) {
    Component* owner = Node::Create("Owner")->Add<Component>();
    std::string calls;
    DelayedFunction delayed({owner, [&] { calls += 'f'; }});
    for (int request = 0; request < 3; ++request) delayed.Call(owner);
    QUtility::DelayedCall(owner, [&] { calls += 'n'; }, -1);
    QUtility::DelayedCall(owner, [&] { calls += 'x'; }, 5);
    CoroutineBinder binder;
    // The name is captured by value because the loop variable is gone when the coroutine runs.
    for (const char name : {'y', 'b'})
        binder.Start(owner, QUtility::CoDelayedCall([&calls, name] { calls += name; }, 0.5f));
    EXPECT_EQ(calls, "n");

    Testing::RunFor(1);
    owner->GetNode()->SetActive(false);
    delayed.Call(owner);
    Testing::RunFor(5);
    // "n" ran at once, three requests made one "f", and "b" took the place of "y" in the binder.
    // The last "f" shows that DelayedFunction still runs for an inactive owner, while "x", due at
    // five seconds, lapsed with it.
    EXPECT_EQ(calls, "nfbf");
}

struct Queue : ITimeSequencePlayer {
    std::optional<double> QueuedAt;
    bool Playing = false;

    std::optional<double> NextAt() const override { return QueuedAt; }
    // Taking the time out of the queue means NextAt offers it no more, and Playing becomes true
    // just when there was one.
    void Play() override { Playing = std::exchange(QueuedAt, std::nullopt).has_value(); }
    void Stop() override { Playing = false; }
    bool IsPlaying() const override { return Playing; }
};

TEST(TimeSequencePlayer, PlaysOneAtATimeOldestFirst) {
    Queue newer, older;
    newer.QueuedAt = Time::Now();
    older.QueuedAt = Time::Now() - 1;
    TimeSequencePlayer sequence;
    // The newer queue is added first, so the order of play must come from the times.
    sequence.AddPlayer(newer);
    sequence.AddPlayer(older);
    Testing::RunFrames();
    // The second update would start the newer queue too if a playing one did not hold it back.
    for (int frame = 0; frame < 2; ++frame) sequence.Update();
    EXPECT_TRUE(older.Playing && !newer.Playing);
    older.Stop();
    sequence.Update();
    EXPECT_TRUE(newer.Playing);
}

} // namespace
} // namespace Tarvish
