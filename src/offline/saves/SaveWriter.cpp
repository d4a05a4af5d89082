/*
 * Runs queued saves one after another on a single thread, which the first Queue starts and the
 * destructor joins.
 */
#include "offline/saves/SaveWriter.h"

#include <algorithm>

namespace Tarvish::Offline {

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(_mutex);
        _isEnding = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
}

void SaveWriter::Queue(Job job) {
    {
        const std::lock_guard lock(_mutex);
        // A waiting job keeps its turn and takes the newer content.
        if (const auto older = std::ranges::find(_jobs, job.Path, &Job::Path); older != _jobs.end())
            std::swap(*older, job);
        else
            _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
    if (!_thread.joinable()) _thread = std::thread(&SaveWriter::Run, this);
}

void SaveWriter::Run() {
    while (true) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
        // Tests the queue, not _isEnding, so that jobs still waiting at the end are written first.
        if (_jobs.empty()) return;
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job.Write();
    }
}

} // namespace Tarvish::Offline
