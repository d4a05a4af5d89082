// Hands work from other threads to the main one.
#pragma once

#include <functional>

namespace Tarvish::MainThread {

bool IsCurrent();

/// Queues `action` for the start of the next frame. Any thread may call it.
void Post(std::function<void()> action);

/// Runs what has been queued so far; the frame does this.
void RunPosted();

} // namespace Tarvish::MainThread
