// Judges a record from a peer before it is kept, saved or passed on.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Offline {

/// Exceeds every limit, and many of it can be added up without overflow.
inline constexpr size_t Unsound = size_t{1} << 40;

/// About the record's size on the wire. At least Unsound for one that a save or a frame could not give back as it is:
/// it holds a number that is not finite, a text that is not UTF-8, or records nested too deeply.
size_t MeasureRecord(Messages::RecordView record);

} // namespace Tarvish::Offline
