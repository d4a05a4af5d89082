/*
 * Counts the current thread's allocations through a sanitizer hook that is installed once and
 * stays, while each watch merely switches the counting on and off.
 */
#include "support/engine/Allocations.h"

// Weak, so that it links without a sanitizer; its address is then null, which IsPossible tests
// before the call.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace Tarvish::Testing {
namespace {

struct Watched {
    bool On = false;
    std::size_t Count = 0;
    std::size_t Largest = 0;
};

// The hook runs on the allocating thread and so finds that thread's own counters.
thread_local Watched watched;

void Allocated(const volatile void*, std::size_t size) {
    if (!watched.On) return;
    ++watched.Count;
    if (size > watched.Largest) watched.Largest = size;
}

// The sanitizers take no malloc hook without a free hook.
void Freed(const volatile void*) {}

} // namespace

bool AllocationWatch::IsPossible() {
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
    return installed;
}

AllocationWatch::AllocationWatch() {
    IsPossible();
    // Starts from zero, so watches on one thread must not overlap.
    watched = {.On = true};
}

AllocationWatch::~AllocationWatch() {
    watched.On = false;
}

std::size_t AllocationWatch::Count() const {
    return watched.Count;
}

std::size_t AllocationWatch::Largest() const {
    return watched.Largest;
}

} // namespace Tarvish::Testing
