// Whether a record that reads well also makes sense: a server that is not ours may send numbers that are no numbers,
// or lists long enough to stall whoever walks them. Such a record is refused whole, and the connection goes on.
#pragma once

#include "net/wire/Record.h"

#include <stdexcept>
#include <string>

namespace Tarvish::Network {

/// Thrown in place of handing the record to its handler.
struct AbsurdRecord : std::runtime_error {
    using runtime_error::runtime_error;
};

struct RecordSense {
    /// More elements than any list of the game holds; the frame's size alone would allow millions.
    static constexpr size_t MaxCount = 1 << 16;
    /// Longer than any text that a person reads, or any name.
    static constexpr size_t MaxTextBytes = 1 << 20;

    /// Empty when it makes sense, else what does not, as "Position.x is not a number".
    static std::string FindAbsurdity(Messages::RecordView record);
};

} // namespace Tarvish::Network
