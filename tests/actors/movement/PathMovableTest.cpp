/*
 * Plays timed paths on a player and checks where the character stands at chosen moments, then
 * checks the static lookups and the receive delay without a player. Movements go into a queue, and
 * each sampled time advances that queue and moves the character. Playback therefore carries state
 * from one sample to the next, and the times within a test run forward.
 */
#include "actors/movement/PathMovable.h"

#include "actors/movement/MotionOption.h"
#include "actors/movement/PlayerBufferTime.h"
#include "actors/player/PlayerBehavior.h"
#include "support/client/Players.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Messages::Location;
using Messages::Movement;

/// Large enough for a float to lose every fraction of a second.
constexpr double Epoch = 1.8e9;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

Location At(double time, float x, float yaw = 0) {
    return {.Position = {x, 0}, .Yaw = yaw, .Time = Epoch + time};
}

Movement Own(std::string motion, std::vector<Location> path) {
    return {std::move(motion), MotionOption::PC_CLIENTSIDE_MOTION, 1, 0, std::move(path)};
}

class PathPlayback : public testing::Test, public Owner {
protected:
    PathPlayback() {
        FloatingOrigin::Correction = {};
        Path.MovementProcessed.Add(this, [this](const Movement& movement) { Entered += movement.MotionName + " "; });
    }

    float XAt(double time) {
        Path.Process(Epoch + time);
        return Character.CurrentPosition().x;
    }

    // Declared before Path, which is built from it. The start at x = -1 lies off the tested paths,
    // so a character not yet moved can be told from one at x = 0.
    PlayerBehavior& Character = Testing::MakePlayer(true, {-1, 0, 0});
    PathMovable Path{Character};
    std::string Entered;
};

TEST_F(PathPlayback, ItBlendsWithinAndBetweenMovementsAndThenLetsGo) {
    // Yaw turns the short way: 350 to 30 is 40 degrees, so halfway is 370, or 10. The gap between
    // the two Runs blends as well, 100 to 300 giving 200 at 2.5, and the second Run reports no new
    // entry.
    Path.HandleMoveMsg({"", {Own("Run", {At(1, 0, 350), At(2, 100, 30)}), Own("Run", {At(3, 300, 30)}), {}}});
    Path.HandleMovement(Own("Stand", {At(4, 300)}));
    EXPECT_EQ(XAt(1), -1) << "not begun";
    EXPECT_FLOAT_EQ(XAt(1.5), 50);
    EXPECT_NEAR(Character.CurrentYaw(), 10, 0.01);
    EXPECT_FLOAT_EQ(XAt(2.5), 200);
    XAt(3.5);
    EXPECT_FLOAT_EQ(XAt(4.4), 300);
    EXPECT_TRUE(Path.HasMovingPath());
    XAt(4.6);
    EXPECT_FALSE(Path.HasMovingPath());
    EXPECT_EQ(Entered, "Run Stand ");

    Path.HandleMovement(Own("Run", {At(4, 300), At(6, 500)}));
    XAt(5);
    EXPECT_EQ(Entered, "Run Stand Run ") << "although it begins with the stop before it";
}

TEST_F(PathPlayback, AStairRisesEvenlyAcrossItsChangeOfFloor) {
    // Height counts from the floor, and a floor adds 200: the end is 200 - 70 = 130, and halfway
    // from 110 is 120.
    Path.HandleMovement(Own("Run", {{.Time = Epoch, .Height = 110}, {.Time = Epoch + 1, .Floor = 1, .Height = -70}}));
    XAt(0.5);
    EXPECT_FLOAT_EQ(Character.CurrentPosition().y, 120);
    XAt(1.1);
    EXPECT_FLOAT_EQ(Character.CurrentPosition().y, 130);
    EXPECT_EQ(Character.Floor.Value(), 1);
}

TEST_F(PathPlayback, WildNumbersAreDroppedAndTheQueueIsBounded) {
    // One bad x, time or yaw drops its whole point, which leaves the one at x = 7.
    const Messages::Move wild{"", {Own("Run", {At(0, NaN), At(0.2, 1e30f), At(NaN, 5), At(0.4, 5, NaN), At(1, 7)})}};
    Path.HandleMoveMsg(wild);
    EXPECT_EQ(XAt(1.2), 7);
    EXPECT_EQ(PathMovable::GetLocation(wild, Epoch).Position.x, 7);

    // Had the first entries been kept, x at 100.5 would lie between 0 and 1.
    for (int index = 0; index < 1000; ++index) Path.HandleMovement(Own("Run", {At(100 + index, index)}));
    EXPECT_EQ(XAt(100.5), 7) << "the oldest have gone";
    EXPECT_EQ(XAt(1099.2), 999);
}

TEST(PathMovable, AnEntityAppearsWhereItsMoveHasGotTo) {
    const Messages::Move move{"", {Own("Walk", {At(1, 0), At(2, 100)}), Own("Run", {At(3, 300)}), Own("Empty", {})}};
    for (const auto& [time, x] : {std::pair(0.0, 0.0f), {1.5, 50}, {2.5, 200}, {9, 300}})
        EXPECT_FLOAT_EQ(PathMovable::GetLocation(move, Epoch + time).Position.x, x) << time;
    EXPECT_EQ(PathMovable::GetLastMotionName(move), "Run");
    EXPECT_EQ(PathMovable::GetAppearMotionName(move, Epoch + 2), "Run");
    EXPECT_EQ(PathMovable::GetAppearMotionName(move, Epoch + 4), "Walk");
    EXPECT_EQ(PathMovable::GetAppearMotionName({}, Epoch), "Barehand_Stand");
    EXPECT_EQ(PathMovable::GetLocation(Messages::Move{}, Epoch).Time, Epoch);
}

TEST(PlayerBufferTime, TheDelayFollowsLatenessButNeverShrinksDuringAWalk) {
    PlayerBufferTime delay;
    // Lateness is arrival minus the path's begin: 2 - 0 = 2, then 2.5 - 1 = 1.5, which leaves the
    // 2 standing. Begin 10 lies well past the previous end at 3, so the delay may drop to 0.25.
    const auto receive = [&](double begin, double end, double now) {
        delay.MoveReceived({"", {Own("Run", {At(begin, 0), At(end, 0)}), {}}}, Epoch + now);
        return delay.BufferTime();
    };
    EXPECT_FLOAT_EQ(receive(0, 1, 2), 2);
    EXPECT_FLOAT_EQ(receive(1, 2, 2.5), 2) << "early";
    EXPECT_FLOAT_EQ(receive(2, 3, 4.5), 2.5) << "later still";
    EXPECT_FLOAT_EQ(receive(10, 11, 10.25), 0.25) << "a new walk";
    EXPECT_FLOAT_EQ(receive(20, 21, 27), PlayerBufferTime::MaxBufferTime);

    // Without the client-side motion option the message leaves the delay as it was, though it
    // arrives with no lateness.
    delay.MoveReceived({"", {{.Path = {At(50, 0)}}}}, Epoch + 50);
    EXPECT_FLOAT_EQ(delay.BufferTime(), PlayerBufferTime::MaxBufferTime) << "a path of the server's own";
}

} // namespace
} // namespace Tarvish
