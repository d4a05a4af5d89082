/*
 * Turns a date into text in two stages. An empty or one-letter format is first replaced by a full
 * pattern, mostly from the culture; then the pattern is read from left to right, and each run of
 * one repeated character becomes a field, while quoted and escaped text is copied. The length of a
 * run selects digits, a short name or a full name.
 */
#include "core/formatting/DateFormat.h"

#include "core/formatting/Culture.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "core/time/DateTime.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

namespace {

constexpr std::size_t FractionDigits = 7;
constexpr std::size_t AbbreviationLength = 3;

std::string StandardPattern(char letter, const Culture& culture) {
    // The lambda returns a string by value, so the temporary that `+=` extends is copied out
    // before it dies.
    const auto both = [](std::string_view date, std::string_view time) { return std::string(date) + ' ' += time; };
    switch (letter) {
    case 'd': return std::string(culture.ShortDate);
    case 'D': return std::string(culture.LongDate);
    case 'f': return both(culture.LongDate, culture.ShortTime);
    case 'F': return both(culture.LongDate, culture.LongTime);
    case 'g': return both(culture.ShortDate, culture.ShortTime);
    case 'G': return both(culture.ShortDate, culture.LongTime);
    case 'm':
    case 'M': return std::string(culture.MonthDay);
    case 's': return "yyyy-MM-dd'T'HH:mm:ss";
    case 't': return std::string(culture.ShortTime);
    case 'T': return std::string(culture.LongTime);
    case 'y':
    case 'Y': return std::string(culture.YearMonth);
    // Inside a composite format this exception is caught, and the placeholder writes nothing.
    default: throw std::invalid_argument("Unknown date format");
    }
}

std::string Padded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping; a number wider
    // than `width` keeps all its digits.
    return digits.insert(0, width - std::min(width, digits.size()), '0');
}

std::string NameOf(std::string_view names, int index, std::size_t repeats) {
    const std::string name = Strings::Split(names, '|').at(index);
    // January is "Jan" for "MMM" and "January" for "MMMM".
    return repeats > AbbreviationLength ? name : Utf8::Substring(name, 0, AbbreviationLength);
}

std::string Zone(std::chrono::minutes offset, std::size_t repeats) {
    const auto minutes = std::abs(offset.count());
    // The sign comes from the whole offset, since the hours of -30 minutes are 0: "zzz" gives
    // "-00:30". For -330 minutes, "z" gives "-5" and "zzz" gives "-05:30".
    std::string text = (offset.count() < 0 ? "-" : "+") + Padded(minutes / 60, std::min<std::size_t>(repeats, 2));
    return repeats > 2 ? text + ':' + Padded(minutes % 60, 2) : text;
}

/// What a run of one pattern letter stands for.
std::string Field(const DateTime& time, char letter, std::size_t repeats, const Culture& culture) {
    const DateTime::Fields clock = time.WallClock();
    const std::size_t width = std::min<std::size_t>(repeats, 2);
    switch (letter) {
    // 2009 is "9" for "y", "09" for "yy" and "2009" for "yyyy".
    case 'y': return Padded(repeats <= 2 ? clock.Year % 100 : clock.Year, repeats);
    case 'M': return repeats <= 2 ? Padded(clock.Month, width) : NameOf(culture.Months, clock.Month - 1, repeats);
    case 'd': return repeats <= 2 ? Padded(clock.Day, width) : NameOf(culture.Days, time.DayOfWeek(), repeats);
    case 'H': return Padded(clock.Hour, width);
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return Padded((clock.Hour + 11) % 12 + 1, width);
    case 'm': return Padded(clock.Minute, width);
    case 's': return Padded(clock.Second, width);
    // Padding must come before the cut: a count of 50000 becomes "0050000", so "fff" gives "005",
    // not "500".
    case 'f': return Padded(clock.Fraction.count(), FractionDigits).substr(0, repeats);
    case 't': return std::string(clock.Hour < 12 ? culture.Am : culture.Pm);
    case 'z': return Zone(time.Offset(), repeats);
    // Only there to make a pattern of a single letter.
    case '%': return "";
    // Separators and the bytes of non-ASCII text come through unchanged.
    default: return std::string(repeats, letter);
    }
}

} // namespace

std::string FormatDate(const DateTime& time, std::string_view format, const Culture& culture) {
    const std::string pattern =
        format.size() > 1 ? std::string(format) : StandardPattern(format.empty() ? 'G' : format.front(), culture);
    std::string text;
    for (std::size_t index = 0; index < pattern.size();) {
        const char symbol = pattern[index];
        if (symbol == '\\') {
            // A backslash at the very end adds nothing, as `substr` may start at the string's end.
            text += pattern.substr(index + 1, 1);
            index += 2;
        } else if (symbol == '\'' || symbol == '"') {
            // Without a closing quote, the rest of the pattern is literal.
            const std::size_t close = std::min(pattern.find(symbol, index + 1), pattern.size());
            text += pattern.substr(index + 1, close - index - 1);
            index = close + 1;
        } else {
            const std::size_t end = std::min(pattern.find_first_not_of(symbol, index), pattern.size());
            text += Field(time, symbol, end - index, culture);
            index = end;
        }
    }
    return text;
}

} // namespace Tarvish
