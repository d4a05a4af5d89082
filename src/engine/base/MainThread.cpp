/*
 * Threads append to a locked queue, which the main thread empties in order.
 */
#include "engine/base/MainThread.h"

#include "engine/base/Guarded.h"

#include <mutex>
#include <unistd.h>
#include <vector>

namespace Tarvish::MainThread {
namespace {

constinit std::mutex queueLock;
constinit std::vector<std::function<void()>> queue;

} // namespace

bool IsCurrent() {
    // On Linux the first thread's id equals the process id.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Post(std::function<void()> action) {
    const std::scoped_lock lock(queueLock);
    queue.push_back(std::move(action));
}

void RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(queueLock);
        // Swapped out so that actions run unlocked and may post more, which waits for the next
        // call.
        actions.swap(queue);
    }
    for (const auto& action : actions) Guarded(action);
}

} // namespace Tarvish::MainThread
