// The software driver compiles programs with a compiler library of some hundred megabytes of code, which it runs only
// while it compiles: as the island lands, when a draw first needs a variant, and seldom after. The pages of that code
// which a compile ran stayed in the process's memory, about forty megabytes on the built island.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish::CompilerCode {

/// The whole pages of the segments that a loaded library whose file name starts so may not write: its code and its
/// constants, which hold nothing but the file's bytes. Its relocated tables lie in a writable segment and are left out.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ReadOnlyPagesOf(std::string_view fileNameStart);

/// From now on, after each frame shown while a context is open, lets go of the process's pages of the compiler's code.
void LetGoWhileRunning();

/// Lets them go now. The system keeps the file's pages, so the next compile reads them back without touching the disk;
/// a frame that compiles nothing has touched none of them. Returns the bytes of the pages let go of.
std::size_t LetGo();

} // namespace Tarvish::CompilerCode
