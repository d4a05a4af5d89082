#include "engine/base/WorkerPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>

namespace Tarvish {
namespace {

TEST(WorkerPool, RunsJobsSideBySideAndHandsBackResultsAndFailures) {
    WorkerPool pool(2);
    // Each job waits for the other, so both must run at once.
    std::latch bothRunning(2);
    const auto job = [&](int value) {
        bothRunning.arrive_and_wait();
        return value * 2;
    };
    auto first = pool.Run([&] { return job(1); });
    auto second = pool.Run([&] { return job(2); });
    EXPECT_EQ(first.get() + second.get(), 6);
    auto failing = pool.Run([]() -> int { throw std::runtime_error("broken"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(WorkerPool, ClosingWaitsForRunningJobsAndBreaksThoseNotStarted) {
    std::atomic<bool> finished = false;
    std::future<void> running, waiting;
    {
        WorkerPool pool(1);
        std::latch started(1);
        running = pool.Run([&] {
            started.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
        });
        waiting = pool.Run([] {});
        started.wait();
    }
    EXPECT_TRUE(finished);
    EXPECT_NO_THROW(running.get());
    EXPECT_THROW(waiting.get(), std::future_error);
}

} // namespace
} // namespace Tarvish
