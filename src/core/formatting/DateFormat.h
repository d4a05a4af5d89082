// Writes dates by a one-letter standard format ("m", "t", "d", "g") or a pattern ("yyyy/MM/dd HH:mm").
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

class DateTime;
struct Culture;

/// An unknown one-letter format throws `std::invalid_argument`.
std::string FormatDate(const DateTime& time, std::string_view format, const Culture& culture);

} // namespace Tarvish
