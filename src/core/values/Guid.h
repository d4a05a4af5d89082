// Identifiers that are unique across devices and cannot be guessed.
#pragma once

#include <string>

namespace Tarvish {

/// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12, from the system's source of randomness.
std::string NewGuid();

} // namespace Tarvish
