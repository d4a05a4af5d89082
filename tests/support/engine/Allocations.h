// What the test's own thread allocates while a watch lives, as the sanitizers' allocation hooks tell it: a test shows
// with it that a call asks for no memory, or for none beyond a size. Workers' allocations meanwhile are not counted.
#pragma once

#include <cstddef>

namespace Tarvish::Testing {

class AllocationWatch {
public:
    /// Only a sanitized build can watch; elsewhere a watch sees nothing.
    static bool IsPossible();

    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    /// The blocks asked for since the watch began.
    std::size_t Count() const;
    /// The size of the largest of them.
    std::size_t Largest() const;
};

} // namespace Tarvish::Testing
