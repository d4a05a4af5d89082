#include "engine/base/WorkerPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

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
        // The running job lasts long enough that the pool closes while it runs, however slowly the machine lets this
        // thread go on to close it; the queued job is then never begun.
        running = pool.Run([&] {
            started.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            finished = true;
        });
        waiting = pool.Run([] {});
        started.wait();
    }
    EXPECT_TRUE(finished);
    EXPECT_NO_THROW(running.get());
    EXPECT_THROW(waiting.get(), std::future_error);
}

TEST(WorkerPool, ATakeableJobThatNoWorkerHasBegunIsDoneByTheThreadThatAsksForIt) {
    WorkerPool pool(1);
    std::latch started(1), release(1);
    auto blocking = pool.RunTakeable([&] {
        started.count_down();
        release.wait();
        return std::this_thread::get_id();
    });
    started.wait();
    // The only worker is busy, so this one waits in the queue until it is taken back.
    auto queued = pool.RunTakeable([] { return std::this_thread::get_id(); });
    EXPECT_FALSE(queued.IsReady());
    EXPECT_EQ(queued.get(), std::this_thread::get_id());
    release.count_down();
    // One that a worker has begun is waited for, and done once only.
    EXPECT_NE(blocking.get(), std::this_thread::get_id());
    auto failing = pool.RunTakeable([]() -> int { throw std::runtime_error("broken"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    std::atomic<int> runs = 0;
    std::vector<TakeableJob<int>> many;
    for (int i = 0; i < 50; ++i) many.push_back(pool.RunTakeable([&runs, i] { return ++runs, i; }));
    int sum = 0;
    for (auto& job : many) sum += job.get();
    EXPECT_EQ(sum, 49 * 50 / 2);
    // The worker may still come to the jobs taken back; it leaves them be.
    pool.Run([] {}).get();
    EXPECT_EQ(runs, 50);
}

} // namespace
} // namespace Tarvish
