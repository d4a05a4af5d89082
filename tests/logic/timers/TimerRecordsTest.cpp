// The server's timer records on an island: a started action runs on the engine's clock from the time already spent,
// and the server ends or cancels it.
#include "app/GameManager.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Timer::Timer;

// Records what the timer system reports as finished while the tests play the server's side.
class TimerRecords : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        // The player has to be on the island first, since a timer is shown only for an entity that
        // has an object.
        Land();
        System().FinishedSubjectProgress.Add(this, [this](const std::string& subject, bool interrupted) {
            Finished.emplace_back(subject, interrupted);
        });
    }

    static TimerSystem& System() { return *TimerSystem::Instance(); }

    // Hands a record to the connection as if the server had sent it, then runs two frames so that
    // it has been handled before the test looks.
    template <class Record>
    static void Receive(const Record& record) {
        Connections::Frontend().PushPacket(record);
        RunFrames(2);
    }

    std::vector<std::pair<std::string, bool>> Finished;
};

TEST_F(TimerRecords, AStartedActionRunsFromTheTimeSpentAndOnlyTheServersEndOrCancelStopsIt) {
    Receive(Messages::StartTimer{.EntityId = "nobody here", .Subject = "gather", .Time = 8});
    EXPECT_EQ(System().FindTimer("nobody here", "gather"), nullptr) << "an entity without an object shows nothing";

    // The whole length is Time plus AdditionalTime, 8 + 2 = 10. With 5 already spent, the timer
    // began 5 seconds ago and has 5 left.
    Receive(Messages::StartTimer{
        .EntityId = GameManager::PlayerId, .Subject = "gather", .Current = 5, .Time = 8, .AdditionalTime = 2});
    const auto gathering = System().FindTimer(GameManager::PlayerId, "gather");
    ASSERT_NE(gathering, nullptr);
    // Read after the frames Receive ran, hence the tolerance of 0.1.
    const float now = Timer::Now();
    EXPECT_NEAR(gathering->Since, now - 5, 0.1f) << "five of its ten seconds are spent";
    EXPECT_NEAR(gathering->Until, now + 5, 0.1f);

    Receive(Messages::TimerEnded{.EntityId = GameManager::PlayerId, .Subject = "other"});
    EXPECT_FALSE(gathering->IsStop) << "ending a timer that is not listed does nothing";
    // The end comes well before Until and is reported as interrupted.
    Receive(Messages::TimerEnded{.EntityId = GameManager::PlayerId, .Subject = "gather"});
    EXPECT_THAT(Finished, testing::ElementsAre(std::pair<std::string, bool>("gather", true)));

    Receive(Messages::StartTimer{.EntityId = GameManager::PlayerId, .Subject = "wash", .Time = 8});
    // Names neither entity nor subject, yet it stops the running wash.
    Receive(Messages::Canceled{});
    EXPECT_THAT(Finished, testing::ElementsAre(std::pair<std::string, bool>("gather", true),
                                               std::pair<std::string, bool>("wash", true)));
    EXPECT_FALSE(System().HasTimerExceptPostProcess());
}

} // namespace
} // namespace Tarvish
