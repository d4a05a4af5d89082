// A few threads for work that would stall a frame, such as decoding pictures. Whatever touches the scene or GL stays
// on the main thread: a job only turns bytes into values, which its future hands back.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarvish {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    /// Waits for the jobs that are running; those not yet started are dropped, and their futures are broken.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The pool of the engine, with a thread for each core but one, and at most four.
    static WorkerPool& Shared();

    /// Jobs start in the order in which they were queued.
    template <class Job>
    auto Run(Job job) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

    int ThreadCount() const { return static_cast<int>(_threads.size()); }

private:
    void Queue(std::function<void()> job);
    void Work();

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Tarvish
