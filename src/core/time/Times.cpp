/*
 * Moves times between the server's clock, the engine's clock and calendar dates, and builds the
 * texts that show them. Dates on the server's wall clock, whether shown or parsed, take their
 * offset from ServerOffset. Remaining and elapsed times are measured against ServerNow, not the
 * device's clock.
 */
#include "core/time/Times.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/maths/Maths.h"
#include "core/session/Host.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Times {

namespace {

/// 2000-01-01 UTC. Nothing that the game's services keep is older: an earlier time is a field that its sender left
/// unset (0, or a few seconds after it), and has no age to tell.
constexpr double EarliestKnownTime = 946684800;

// The host gives the offset in hours, possibly with a fraction: 5.5 becomes 330 minutes.
std::chrono::minutes ServerOffset() {
    return std::chrono::minutes(std::lround(Maths::Clamp(Host::Current().TimezoneOffset(), -24.0, 24.0) * 60));
}

} // namespace

double ServerNow() {
    return Host::Current().ServerTime();
}

double UnixTimeNow() {
    return Time::Unix();
}

DateTime UnixTimeToDateTimeUtc(double unixTime) {
    return DateTime::FromUnixTime(unixTime);
}

DateTime UnixTimeToDateTimeLocal(double unixTime) {
    return DateTime::FromUnixTime(unixTime).ToLocal();
}

DateTime UnixTimeToServerTime(double unixTime) {
    return DateTime::FromUnixTime(unixTime, ServerOffset());
}

double UnixTimeToOmrekTime(double serverTime) {
    // Only the distance from now carries over, since the two clocks start at different points: 30
    // seconds ahead on one is 30 seconds ahead on the other.
    return Time::Now() + (serverTime - ServerNow());
}

double OmrekTimeToUnixTime(double engineTime) {
    return ServerNow() + (engineTime - Time::Now());
}

std::string GetDateString(double since, double until, std::string_view timeFormat, bool useClientTime) {
    const auto dateText = [&](double time) {
        return L10N::T::Format(timeFormat, useClientTime ? UnixTimeToDateTimeLocal(time) : UnixTimeToServerTime(time));
    };
    if (since <= 0 && until <= 0) return {};
    return (since > 0 ? dateText(since) + " " : "") + "-" + (until > 0 ? " " + dateText(until) : "");
}

std::string GetRemainTime(double until, int scope, std::string_view granularity) {
    // A deadline that has passed counts as 0 seconds left.
    return TimedeltaFormatter::Format(std::max(until - ServerNow(), 0.0), scope, granularity);
}

std::string Timeago(double time) {
    // Written as a negation so that NaN, which fails every comparison, also gives an empty text.
    if (!(time >= EarliestKnownTime)) return {};
    const double elapsed = std::trunc(ServerNow() - time);
    // A time slightly in the server's future has a negative age and is worded as just now too.
    if (elapsed < 60) return L10N::T::_("방금");
    return L10N::T::_("{0} 전", TimedeltaFormatter::Format(elapsed, 2, "min"));
}

std::optional<DateTime> TryParse(std::string_view text) {
    return DateTime::Parse(text, ServerOffset());
}

double ParseDateTimeToUnixTime(std::string_view text, double defaultValue) {
    const auto parsed = TryParse(text);
    return parsed ? parsed->ToUnixTime() : defaultValue;
}

} // namespace Tarvish::Times
