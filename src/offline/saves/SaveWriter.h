// Writes saves on a thread of its own, so that neither turning an island into JSON nor waiting for the disk costs the
// game a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace Tarvish::Offline {

class SaveWriter {
public:
    /// Waits until everything has been written.
    ~SaveWriter();

    /// Saves a copy of the context as it is now. It takes the place of an older one that still waits.
    template <class Context>
    void Queue(const Context& context) {
        Queue({context.Path, [copy = context]() mutable { copy.Save(); }});
    }

private:
    struct Job {
        std::filesystem::path Path;
        std::function<void()> Write;
    };

    void Queue(Job job);
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace Tarvish::Offline
