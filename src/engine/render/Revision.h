// Numbers that tell one state of a mesh or a picture from every other, for whoever keeps what they drew.
#pragma once

#include <cstdint>

namespace Tarvish {

/// Each call, on any thread, gives a number that no call before it gave.
uint64_t NextRevision();

} // namespace Tarvish
