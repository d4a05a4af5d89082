// An instant together with the offset from UTC at which its calendar fields are read.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvish {

class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// The date and time that a wall clock shows.
    struct Fields {
        int Year = 1970;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
        Ticks Fraction{};
    };

    /// 1970-01-01 00:00 UTC.
    DateTime() = default;

    /// Times outside the years 1 to 9999 are clamped to them.
    static DateTime FromUnixTime(double seconds, std::chrono::minutes offset = {});
    static DateTime FromFields(const Fields& wallClock, std::chrono::minutes offset = {});

    /// Reads "2020-01-31" or "2020/01/31", optionally followed by a time and a zone ("T09:30:00.5+09:00"). A text
    /// without a zone is read at `defaultOffset`.
    static std::optional<DateTime> Parse(std::string_view text, std::chrono::minutes defaultOffset = {});

    /// The same instant in the device's time zone.
    DateTime ToLocal() const;

    double ToUnixTime() const;
    std::chrono::minutes Offset() const { return _offset; }
    Fields WallClock() const;
    /// 0 is Sunday.
    int DayOfWeek() const;

    bool operator==(const DateTime& other) const { return _sinceEpoch == other._sinceEpoch; }
    auto operator<=>(const DateTime& other) const { return _sinceEpoch <=> other._sinceEpoch; }

private:
    DateTime(Ticks sinceEpoch, std::chrono::minutes offset) : _sinceEpoch(sinceEpoch), _offset(offset) {}

    Ticks _sinceEpoch{};
    std::chrono::minutes _offset{};
};

} // namespace Tarvish
