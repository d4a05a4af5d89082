/*
 * Turns Unix seconds, calendar fields and text into an instant held as 100-nanosecond ticks since
 * 1970 UTC, and back. The offset is kept beside the instant and only changes how it is read:
 * FromFields subtracts it to reach UTC and WallClock adds it again. Parse checks its fields before
 * handing them to FromFields, which checks nothing itself.
 */
#include "core/time/DateTime.h"

#include "core/text/Strings.h"

#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace Tarvish {

namespace chrono = std::chrono;

namespace {

constexpr double EarliestUnixTime = -62'135'596'800;
constexpr double LatestUnixTime = 253'402'300'799;

chrono::year_month_day DateOf(const DateTime::Fields& fields) {
    return chrono::year(fields.Year) / fields.Month / fields.Day;
}

DateTime::Ticks ToTicks(double seconds) {
    // Whole seconds and the fraction are scaled apart: the product would lose the last digits of a present-day time.
    const double whole = std::trunc(seconds);
    return chrono::seconds(static_cast<std::int64_t>(whole)) +
           chrono::duration_cast<DateTime::Ticks>(chrono::duration<double>(seconds - whole));
}

} // namespace

DateTime DateTime::FromUnixTime(double seconds, chrono::minutes offset) {
    // NaN is caught first because clamp would let it through, and casting it to an integer is
    // undefined. The limits also keep the tick count within 64 bits.
    return {ToTicks(std::isnan(seconds) ? 0 : std::clamp(seconds, EarliestUnixTime, LatestUnixTime)), offset};
}

DateTime DateTime::FromFields(const Fields& wallClock, chrono::minutes offset) {
    const Ticks timeOfDay = chrono::hours(wallClock.Hour) + chrono::minutes(wallClock.Minute) +
                            chrono::seconds(wallClock.Second) + wallClock.Fraction;
    // 09:30 at an offset of +09:00 is stored as 00:30 UTC.
    return {chrono::sys_days(DateOf(wallClock)).time_since_epoch() + timeOfDay - offset, offset};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, chrono::minutes defaultOffset) {
    static const RE2 Pattern(R"(\s*(\d{4})[-/.](\d\d?)[-/.](\d\d?))"
                             R"((?:(?:T|\s+)(\d\d?):(\d\d)(?::(\d\d)(\.\d+)?)?)?)"
                             R"(\s*(Z|UTC|GMT|([-+])(\d\d?)(?::?([0-5]\d))?)?\s*)");
    Fields fields;
    std::string hour, minute, second, fraction, zone, zoneSign, zoneHours, zoneMinutes;
    // The optional parts are captured as strings because RE2 fails the whole match when an empty
    // group has to become a number.
    if (!RE2::FullMatch(std::string(text), Pattern, &fields.Year, &fields.Month, &fields.Day, &hour, &minute, &second,
                        &fraction, &zone, &zoneSign, &zoneHours, &zoneMinutes)) {
        return std::nullopt;
    }
    fields.Hour = Strings::ToInt(hour);
    fields.Minute = Strings::ToInt(minute);
    fields.Second = Strings::ToInt(second);
    // Rounding can give a full second, as .99999999 does; the sum in FromFields then carries it
    // into the next one.
    fields.Fraction = chrono::round<Ticks>(chrono::duration<double>(Strings::TryDouble(fraction).value_or(0)));
    // The pattern checks little more than digits, so a date such as 2021-02-30 gets this far and
    // is turned down here.
    if (!DateOf(fields).ok() || fields.Hour > 23 || fields.Minute > 59 || fields.Second > 59) return std::nullopt;

    const chrono::minutes distance(Strings::ToInt(zoneHours) * 60 + Strings::ToInt(zoneMinutes));
    return FromFields(fields, zone.empty() ? defaultOffset : zoneSign == "-" ? -distance : distance);
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = chrono::floor<chrono::seconds>(_sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {_sinceEpoch, chrono::minutes(local.tm_gmtoff / 60)};
}

double DateTime::ToUnixTime() const {
    // Floor keeps the remainder from being negative: half a second before 1970 becomes -1 + 0.5.
    const auto whole = chrono::floor<chrono::seconds>(_sinceEpoch);
    return static_cast<double>(whole.count()) + chrono::duration<double>(_sinceEpoch - whole).count();
}

DateTime::Fields DateTime::WallClock() const {
    const chrono::sys_time<Ticks> shown(_sinceEpoch + _offset);
    // Rounding down, not towards zero, puts one second before 1970 at 23:59:59 of the previous
    // day.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(shown);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(shown - midnight);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = static_cast<int>(time.hours().count()),
            .Minute = static_cast<int>(time.minutes().count()),
            .Second = static_cast<int>(time.seconds().count()),
            .Fraction = time.subseconds()};
}

int DateTime::DayOfWeek() const {
    // The weekday is that of the date shown: 1970-01-01 20:00 UTC is a Thursday (4), but at +09:00
    // already a Friday (5).
    return static_cast<int>(chrono::weekday(chrono::sys_days(DateOf(WallClock()))).c_encoding());
}

} // namespace Tarvish
