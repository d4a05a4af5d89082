/*
 * Turns integers and floating-point numbers into text by way of a string of decimal digits, on
 * which all scaling and rounding take place. A format that parses as a letter with optional
 * precision goes to the standard formats; any other is read as a picture of up to three meaningful
 * sections. Culture supplies the decimal, group and percent marks. Rounding comes before layout
 * throughout, because a carry can add a digit, change the exponent or turn a value into zero.
 */
#include "core/formatting/NumberFormat.h"

#include "core/formatting/Culture.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Tarvish {

namespace {

// Real numbers are cut to this many significant digits before anything else, which hides the
// binary tail: 0.1f becomes 0.1 and not 0.100000001. Nineteen digits hold any 64-bit integer, so
// "G" does not round those.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int IntegerDigits = 19;
constexpr int DefaultDecimals = 2;
constexpr int DefaultExponentDecimals = 6;

/// A number as decimal digits, so that scaling and rounding are exact: 0.Digits times ten to the `Point`.
struct Decimal {
    bool IsNegative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string Digits;
    // 123.45 has the digits "12345" and point 3; 0.05 has "5" and point -1. It is 0 for zero.
    int Point = 0;

    static Decimal Of(std::int64_t value) {
        // Taking the digits from the text avoids negating the value, which would overflow for the
        // smallest 64-bit integer.
        Decimal number{.IsNegative = value < 0, .Digits = std::to_string(value).substr(value < 0 ? 1 : 0)};
        number.Point = static_cast<int>(number.Digits.size());
        number.DropTrailingZeros();
        return number;
    }

    // The value must be finite. Scientific notation has one digit before its mark while this type
    // has none, hence the one added to the exponent: 1.2345e+02 gets point 3.
    static Decimal Of(double value, int significantDigits) {
        char buffer[32];
        const char* end = std::to_chars(std::begin(buffer), std::end(buffer), std::abs(value),
                                        std::chars_format::scientific, significantDigits - 1)
                              .ptr;
        const std::string_view text(buffer, end);
        const std::size_t exponent = text.find('e');
        Decimal number{.IsNegative = value < 0,
                       .Digits = std::string(text.substr(0, exponent)),
                       .Point = Strings::ToInt(text.substr(exponent + 1)) + 1};
        std::erase(number.Digits, '.');
        number.DropTrailingZeros();
        return number;
    }

    bool IsZero() const { return Digits.empty(); }

    void DropTrailingZeros() {
        // If all digits are zeros the search returns npos, and adding one wraps to 0, so
        // everything is erased.
        Digits.erase(Digits.find_last_not_of('0') + 1);
        // Resetting also clears the sign, so -0.001 with two decimals is written 0.00 without a
        // minus.
        if (IsZero()) *this = {};
    }

    void Scale(int powerOfTen) {
        // Zero must keep point 0, or Whole would pad it to several zeros.
        if (!IsZero()) Point += powerOfTen;
    }

    // Rounds halves away from zero. A negative count of decimals rounds before the decimal mark,
    // which General relies on.
    void RoundToDecimals(int decimals) {
        // The number of stored digits that survive. If it is negative, the first place cut off is
        // a zero in front of the digits, so nothing is rounded up.
        const int kept = Point + decimals;
        if (kept >= std::ssize(Digits)) return;
        const bool roundsUp = kept >= 0 && Digits[kept] >= '5';
        Digits.resize(std::max(kept, 0));
        if (roundsUp) {
            // Nines that would turn into zeros are simply dropped, as trailing zeros are not
            // stored. 9.996 with two decimals leaves "999", then nothing; the carry becomes a new
            // digit "1" with point 2, which is 10.
            Digits.erase(Digits.find_last_not_of('9') + 1);
            if (Digits.empty()) {
                Digits = "0";
                ++Point;
            }
            ++Digits.back();
        }
        DropTrailingZeros();
    }

    // Digits before the decimal mark, filled up with the zeros that are not stored: "12" with
    // point 4 gives 1200. Below one the result is empty unless a minimum is asked for.
    std::string Whole(int minimumDigits) const {
        std::string whole = Digits.substr(0, std::max(Point, 0));
        whole.resize(std::max(Point, 0), '0');
        return whole.insert(0, std::max(minimumDigits - static_cast<int>(whole.size()), 0), '0');
    }

    // A negative point stands for zeros right after the decimal mark. The minimum only pads and
    // cuts nothing off, so callers round first.
    std::string Fraction(int minimumDigits) const {
        std::string fraction(std::max(-Point, 0), '0');
        fraction += Digits.substr(std::clamp(Point, 0, static_cast<int>(Digits.size())));
        if (std::ssize(fraction) < minimumDigits) fraction.resize(minimumDigits, '0');
        return fraction;
    }
};

/// Writes whole digits `from` up to `to`, each followed by the group mark where a group of three ends.
void AppendGrouped(std::string& text, std::string_view whole, int from, int to, std::string_view groupMark) {
    for (int index = std::max(from, 0); index < to; ++index) {
        text += whole[index];
        // Counted from the end of the whole number, not of the range, so that a picture can write
        // digit by digit and still get its marks in the right places. No mark follows the last
        // digit.
        const auto remaining = std::ssize(whole) - index - 1;
        if (remaining > 0 && remaining % 3 == 0) text += groupMark;
    }
}

std::string Plain(const Decimal& number, int minimumDecimals, const Culture& culture, std::string_view groupMark = "") {
    std::string text = number.IsNegative ? "-" : "";
    const std::string whole = number.Whole(1);
    AppendGrouped(text, whole, 0, static_cast<int>(whole.size()), groupMark);
    const std::string fraction = number.Fraction(minimumDecimals);
    return text + Strings::AddPrefix(fraction, culture.DecimalMark);
}

std::string Fixed(Decimal number, int decimals, const Culture& culture, std::string_view groupMark = "") {
    number.RoundToDecimals(decimals);
    return Plain(number, decimals, culture, groupMark);
}

std::string Scientific(Decimal number, int minimumDecimals, int exponentDigits, char mark, const Culture& culture) {
    // One digit stays before the decimal mark: 1234 has point 4, so exponent 3, and is written as
    // 1.234.
    const int exponent = number.IsZero() ? 0 : number.Point - 1;
    number.Scale(-exponent);
    return Plain(number, minimumDecimals, culture) + mark + (exponent < 0 ? '-' : '+') +
           Decimal::Of(exponent).Whole(exponentDigits);
}

std::string General(Decimal number, int significantDigits, const Culture& culture) {
    number.RoundToDecimals(significantDigits - number.Point);
    // Judged after rounding: 9999.9 with four digits has become 10000, whose point 5 exceeds 4,
    // and is written 1E+04. At the small end 0.0001 is still plain and 0.00001 is not.
    const bool isModerate = number.Point > -4 && number.Point <= significantDigits;
    return isModerate ? Plain(number, 0, culture) : Scientific(number, 0, 2, 'E', culture);
}

struct StandardFormat {
    /// In upper case.
    char Letter = 'G';
    bool IsLowerCase = false;
    std::optional<int> Precision;

    /// A letter and up to two digits; anything else is a picture.
    static std::optional<StandardFormat> Parse(std::string_view format) {
        if (format.empty()) return StandardFormat{};
        // The character functions are undefined for negative values, which a signed char holds for
        // bytes beyond ASCII.
        const auto letter = static_cast<unsigned char>(format.front());
        // A single letter counts as a standard format even if no such format exists; Standard then
        // throws instead of printing it.
        if (!std::isalpha(letter) || format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos) {
            return std::nullopt;
        }
        return StandardFormat{static_cast<char>(std::toupper(letter)), std::islower(letter) != 0,
                              Strings::TryInt(format.substr(1))};
    }
};

std::string Standard(Decimal number, const StandardFormat& format, int typeDigits, const Culture& culture) {
    const int decimals = format.Precision.value_or(DefaultDecimals);
    switch (format.Letter) {
    case 'F': return Fixed(number, decimals, culture);
    case 'N': return Fixed(number, decimals, culture, culture.GroupMark);
    case 'P': number.Scale(2); return Fixed(number, decimals, culture, culture.GroupMark).append(culture.PercentSuffix);
    case 'E': {
        const int shown = format.Precision.value_or(DefaultExponentDecimals);
        // Keeps one digit more than the decimals shown. Rounding ahead of Scientific lets a carry
        // move the exponent: 9.99 with one decimal becomes 1.0E+001.
        number.RoundToDecimals(shown + 1 - number.Point);
        return Scientific(number, shown, 3, format.IsLowerCase ? 'e' : 'E', culture);
    }
    case 'G':
    // An empty optional compares less than 0, so a missing precision and a precision of 0 both
    // mean the digits of the type.
    case 'R': return General(number, format.Precision > 0 ? *format.Precision : typeDigits, culture);
    default: throw std::invalid_argument("The format does not suit the number");
    }
}

/// One section of a picture format: digit places ("0" always shown, "#" when needed) among literal texts.
struct Picture {
    /// Literal texts before each whole place and one after the last; likewise for the fraction.
    std::vector<std::string> WholeLiterals{1};
    // Empty until a decimal point is read, and so also the sign that parsing has reached the
    // fraction.
    std::vector<std::string> FractionLiterals;
    int MinimumWholeDigits = 0;
    int MinimumDecimals = 0;
    int PowerOfTen = 0;
    bool IsGrouped = false;

    // There is one literal more than there are places, as parsing starts with a single empty one.
    int WholePlaces() const { return static_cast<int>(WholeLiterals.size()) - 1; }
    int Decimals() const { return std::max(static_cast<int>(FractionLiterals.size()) - 1, 0); }
    bool IsEmpty() const { return WholePlaces() == 0 && FractionLiterals.empty() && WholeLiterals[0].empty(); }
    std::string& Literal() { return FractionLiterals.empty() ? WholeLiterals.back() : FractionLiterals.back(); }

    void AddPlace(bool isAlwaysShown) {
        if (!FractionLiterals.empty()) {
            FractionLiterals.emplace_back();
            // The last "0" decides, so "0.#0" shows at least two decimals.
            if (isAlwaysShown) MinimumDecimals = Decimals();
            return;
        }
        WholeLiterals.emplace_back();
        // After the first "0" every further whole place is required, even a "#".
        if (isAlwaysShown || MinimumWholeDigits > 0) ++MinimumWholeDigits;
    }

    Decimal Round(Decimal number) const {
        number.Scale(PowerOfTen);
        number.RoundToDecimals(Decimals());
        return number;
    }

    std::string Write(const Decimal& rounded, const Culture& culture) const {
        const std::string whole = rounded.Whole(MinimumWholeDigits);
        const std::string_view groupMark = IsGrouped ? culture.GroupMark : "";
        // Digits that have no place of their own go with the first place.
        const int surplus = static_cast<int>(whole.size()) - WholePlaces();
        std::string text = WholeLiterals[0];
        // A section of mere text has no place for digits and writes none.
        if (WholePlaces() > 0 || Decimals() > 0) AppendGrouped(text, whole, 0, surplus, groupMark);
        for (int place = 0; place < WholePlaces(); ++place) {
            AppendGrouped(text, whole, surplus + place, surplus + place + 1, groupMark);
            text += WholeLiterals[place + 1];
        }
        const std::string fraction = rounded.Fraction(MinimumDecimals);
        // The mark depends on the digits present, so "0.#" writes 2 as "2".
        if (!fraction.empty()) text += culture.DecimalMark;
        for (std::size_t place = 0; place < FractionLiterals.size(); ++place) {
            text += FractionLiterals[place];
            if (place < fraction.size()) text += fraction[place];
        }
        return text;
    }
};

std::vector<Picture> ParseSections(std::string_view format) {
    std::vector<Picture> sections(1);
    for (std::size_t index = 0; index < format.size(); ++index) {
        Picture& picture = sections.back();
        switch (const char symbol = format[index]) {
        // Semicolons inside quotes do not get here, as the quote case skips to its closing mark.
        case ';': sections.emplace_back(); break;
        case '0':
        case '#': picture.AddPlace(symbol == '0'); break;
        case '.':
            if (picture.FractionLiterals.empty()) picture.FractionLiterals.emplace_back();
            break;
        // Groups only between the first whole place and the decimal point; a comma elsewhere has
        // no effect, and none is printed.
        case ',': picture.IsGrouped |= picture.WholePlaces() > 0 && picture.FractionLiterals.empty(); break;
        // At the very end of the format this adds nothing.
        case '\\': picture.Literal() += format.substr(++index, 1); break;
        case '\'':
        case '"': {
            // An unclosed quote runs to the end of the format.
            const std::size_t close = std::min(format.find(symbol, index + 1), format.size());
            picture.Literal() += format.substr(index + 1, close - index - 1);
            index = close;
            break;
        }
        // Each percent sign multiplies by a hundred and is printed as well.
        case '%': picture.PowerOfTen += 2; [[fallthrough]];
        default: picture.Literal() += symbol;
        }
    }
    return sections;
}

/// Sections are for positive, negative and zero values; a section of its own writes its own sign.
std::string Pictured(const Decimal& number, std::string_view format, const Culture& culture) {
    const std::vector<Picture> sections = ParseSections(format);
    const auto has = [&](std::size_t section) { return section < sections.size() && !sections[section].IsEmpty(); };
    const bool usesNegativeSection = number.IsNegative && has(1);
    const Picture& picture = sections[usesNegativeSection ? 1 : 0];
    // The sign picks the section before rounding, zero is tested after it: with "0;(0)", -0.4
    // chooses the second section, rounds to zero and is written "0" by the first.
    const Decimal rounded = picture.Round(number);
    if (rounded.IsZero()) return sections[has(2) ? 2 : 0].Write(rounded, culture);
    return (rounded.IsNegative && !usesNegativeSection ? "-" : "") + picture.Write(rounded, culture);
}

std::string Hexadecimal(std::int64_t value, const StandardFormat& format) {
    // A small negative number shows as the 32 bits that it most likely came from.
    const bool isSmallNegative = value < 0 && value >= std::numeric_limits<std::int32_t>::min();
    const std::uint64_t bits = isSmallNegative ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    // Sixteen hexadecimal digits hold any 64-bit value.
    char buffer[16];
    std::string text(buffer, std::to_chars(std::begin(buffer), std::end(buffer), bits, 16).ptr);
    text.insert(0, std::max(format.Precision.value_or(0) - static_cast<int>(text.size()), 0), '0');
    return format.IsLowerCase ? text : Strings::ToUpper(text);
}

std::string Real(double value, int typeDigits, std::string_view format, const Culture& culture) {
    // Decimal has no form for these, so the format is ignored, even one that would throw for a
    // finite value.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const Decimal number = Decimal::Of(value, typeDigits);
    const auto standard = StandardFormat::Parse(format);
    return standard ? Standard(number, *standard, typeDigits, culture) : Pictured(number, format, culture);
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
    if (format.empty()) return std::to_string(value);
    const Decimal number = Decimal::Of(value);
    const auto standard = StandardFormat::Parse(format);
    if (!standard) return Pictured(number, format, culture);
    // Handled here and not in Standard, which sees decimal digits but not the bits. "D" is here
    // too, so for real numbers both throw.
    if (standard->Letter == 'X') return Hexadecimal(value, *standard);
    if (standard->Letter == 'D') {
        // The sign is not counted as a digit: -5 with "D2" gives -05. At least one digit is asked
        // for, so that zero is not empty.
        return (number.IsNegative ? "-" : "") + number.Whole(std::max(standard->Precision.value_or(1), 1));
    }
    return Standard(number, *standard, IntegerDigits, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return Real(value, DoubleDigits, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return Real(value, FloatDigits, format, culture);
}

} // namespace Tarvish
