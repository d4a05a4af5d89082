// Converts between server seconds (Unix time), the engine's frame time and calendar dates, and words times for screens.
#pragma once

#include "core/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvish::Times {

/// The game server's clock, as predicted.
double ServerNow();
/// The device's clock.
double UnixTimeNow();

DateTime UnixTimeToDateTimeUtc(double unixTime);
DateTime UnixTimeToDateTimeLocal(double unixTime);
/// The instant as the server's wall clock shows it.
DateTime UnixTimeToServerTime(double unixTime);

/// Server seconds as engine time, and back.
double UnixTimeToOmrekTime(double serverTime);
double OmrekTimeToUnixTime(double engineTime);

/// "since - until", each by `timeFormat` (such as "{0:m}"); an end that is 0 is left open.
std::string GetDateString(double since, double until, std::string_view timeFormat = "{0:m}",
                          bool useClientTime = false);
/// The time left until a server time; see `TimedeltaFormatter::Format`.
std::string GetRemainTime(double until, int scope = 2, std::string_view granularity = "sec");
/// "Just now", or "2 hours 5 minutes ago"; nothing for a time that was never set.
std::string Timeago(double time);

/// A text without a zone is the server's wall-clock time.
std::optional<DateTime> TryParse(std::string_view text);
double ParseDateTimeToUnixTime(std::string_view text, double defaultValue = 0);

} // namespace Tarvish::Times
