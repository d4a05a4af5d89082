// Writes numbers by a standard format ("N0", "P1", "D2", "F1", "X2", "E2", "G") or a picture ("0.#", "+0;-0").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvish {

struct Culture;

// Halves round away from zero. A format that does not suit the number throws `std::invalid_argument`.
std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);

} // namespace Tarvish
