// The software driver compiles programs with a compiler library of some hundred megabytes of code, which it runs only
// while it compiles: as the island lands, when a draw first needs a variant, and seldom after. The pages of that code
// which a compile ran stay in the process's memory until they are let go of, about forty megabytes on the built island.
#pragma once

#include <cstddef>
#include <string_view>

namespace Tarvish::CompilerCode {

/// Seconds between two lettings go while the game runs.
inline constexpr double SecondsBetween = 1;

/// From now on, lets go of them once every SecondsBetween while a context is open.
void LetGoWhileRunning();

/// Whether a line of /proc/self/maps is the compiler's code: a mapping of the library that may be run and not written.
bool IsCompilerCode(std::string_view mapsLine);

/// Lets the process's pages of the compiler's code go; the system keeps the file's pages, so the next compile reads
/// them back without touching the disk. Returns the bytes of the mappings it let go of.
size_t LetGo();

} // namespace Tarvish::CompilerCode
