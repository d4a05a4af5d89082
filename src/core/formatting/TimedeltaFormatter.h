// Writes a duration in localised units ("2 days 3 hours") or as a clock. In a text, "{0:min:}" is a number of seconds
// shown down to minutes; likewise "sec", "hour" and "day", while "xxx" goes down to seconds without rounding up.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

struct Placeholder;

namespace TimedeltaFormatter {

/// At most `scope` units from the largest that is not zero, none smaller than `granularity` ("day", "hour", "min" or
/// "sec"). That unit is rounded up, so that a countdown never shows 0 while time remains.
std::string Format(double seconds, int scope = 2, std::string_view granularity = "sec");

/// "04:05", or "25:04:05" from one hour on.
std::string ColonFormat(double seconds);

/// The length in seconds of the smallest unit that the last `Format` considered.
int CurrentMinUnit();

/// How long the text of the last `Format` stays true for a countdown with `remain` seconds left.
float NextPeriod(double remain);

bool TryEvaluateFormat(Placeholder& placeholder);

} // namespace TimedeltaFormatter

} // namespace Tarvish
