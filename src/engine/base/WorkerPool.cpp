#include "engine/base/WorkerPool.h"

#include <algorithm>

namespace Tarvish {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(_lock);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

WorkerPool& WorkerPool::Shared() {
    // The start asks for a dozen large pictures at once, the interface's atlases and the title's film among them,
    // while the rasteriser's own threads are still idle: four workers left the film waiting behind the atlases.
    constexpr int MostThreads = 8;
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MostThreads));
    return pool;
}

void WorkerPool::Queue(std::function<void()> job) {
    {
        const std::scoped_lock lock(_lock);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_lock);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

} // namespace Tarvish
