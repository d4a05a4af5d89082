// What a fuzzer defines. It runs inside a test sandbox, may log errors, and throws or crashes on a fault.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvish::Testing {

/// Names its folder in tests/fuzz/corpus/.
extern const std::string_view FuzzerName;

void Fuzz(std::span<const uint8_t> input);

} // namespace Tarvish::Testing
