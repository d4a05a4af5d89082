// A few threads for work that would stall a frame, such as decoding pictures. Whatever touches the scene or GL stays
// on the main thread: a job only turns bytes into values, which its future hands back.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarvish {

/// The result of a job that whoever comes to it first does: a worker, or the thread that asks for the result before
/// any worker has begun it, so that what is needed at once does not wait behind the queue.
template <class T>
class TakeableJob {
public:
    TakeableJob() = default;

    bool valid() const { return _future.valid(); }
    bool IsReady() const {
        return _future.valid() && _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Does the job here if no worker has begun it, else waits for it; once only, as a future's.
    T get() {
        if (_state && !_state->Begun.exchange(true)) _state->Task();
        _state.reset();
        return _future.get();
    }

private:
    friend class WorkerPool;
    struct State {
        std::atomic<bool> Begun = false;
        std::packaged_task<T()> Task;
    };
    std::shared_ptr<State> _state;
    std::future<T> _future;
};

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    /// Waits for the jobs that are running; those not yet started are dropped, and their futures are broken.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The pool of the engine, with a thread for each core but one, and at most eight.
    static WorkerPool& Shared();

    /// Jobs start in the order in which they were queued.
    template <class Job>
    auto Run(Job job) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

    /// The same, for a job that the caller may take back and do itself when it needs the result first.
    template <class Job>
    auto RunTakeable(Job job) -> TakeableJob<decltype(job())> {
        TakeableJob<decltype(job())> taken;
        taken._state = std::make_shared<typename TakeableJob<decltype(job())>::State>();
        taken._state->Task = std::packaged_task<decltype(job())()>(std::move(job));
        taken._future = taken._state->Task.get_future();
        Queue([state = taken._state] {
            if (!state->Begun.exchange(true)) state->Task();
        });
        return taken;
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
