/*
 * Splits seconds into days, hours, minutes and seconds, rounds the last unit where the arguments
 * ask for it, carries overflow upwards and picks a translatable sentence for the units left.
 * Format also records the smallest unit it considered in a variable of this file. CurrentMinUnit
 * and NextPeriod read that, so they must follow the Format call they belong to, with no other in
 * between; placeholders call Format too.
 */
#include "core/formatting/TimedeltaFormatter.h"

#include "core/formatting/CompositeFormatter.h"
#include "core/formatting/Format.h"
#include "core/text/L10N.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Tarvish::TimedeltaFormatter {

namespace {

using L10N::T::N_;

struct TimedeltaUnit {
    std::string_view Name;
    int Seconds;
};

constexpr int UnitCount = 4;
// Largest first: the loops, the carry and the bits of the format table rely on this order.
constexpr TimedeltaUnit TimedeltaUnits[UnitCount] = {{"day", 86400}, {"hour", 3600}, {"min", 60}, {"sec", 1}};

/// Indexed by the set of units shown (one bit a unit, days lowest), less one.
constexpr std::string_view TimedeltaFormats[] = {
    N_("{day}일"),
    N_("{hour}시간"),
    N_("{day}일 {hour}시간"),
    N_("{min}분"),
    N_("{day}일 {min}분"),
    N_("{hour}시간 {min}분"),
    N_("{day}일 {hour}시간 {min}분"),
    N_("{sec}초"),
    N_("{day}일 {sec}초"),
    N_("{hour}시간 {sec}초"),
    N_("{day}일 {hour}시간 {sec}초"),
    N_("{min}분 {sec}초"),
    N_("{day}일 {min}분 {sec}초"),
    N_("{hour}시간 {min}분 {sec}초"),
    N_("{day}일 {hour}시간 {min}분 {sec}초"),
};

/// Far beyond any duration of the game, and small enough to count in 64 bits.
constexpr double LongestDuration = 1e15;

int currentMinUnitIndex = 0;

struct Breakdown {
    /// None for a unit that is not shown.
    std::array<std::optional<std::int64_t>, UnitCount> Counts;
    int LastUnit = 0;
};

double Bounded(double seconds) {
    // NaN fails the comparison and becomes 0, as negative durations do.
    return seconds > 0 ? std::min(seconds, LongestDuration) : 0;
}

Breakdown BreakDown(double seconds, int scope, std::string_view granularity) {
    Breakdown result;
    std::optional<int> last;
    bool hasTaken = false;
    for (int unit = 0; unit < UnitCount; ++unit) {
        const auto& [name, length] = TimedeltaUnits[unit];
        // The last unit allowed, set by the granularity or by seconds; the scope may set an
        // earlier one below. A name that matches no unit, such as "xxx", leads down to seconds
        // with nothing rounded up at scope 2.
        if (name == granularity || unit == UnitCount - 1) last = unit;
        const double value = seconds / length;
        // If nothing has been shown by the last unit, it is shown even at 0, so there is at least
        // one count.
        const bool isLastChance = !hasTaken && unit == last;
        if (hasTaken || value >= 1 || isLastChance) {
            const double rounded = scope == 1 || name == granularity ? std::ceil(value) : std::floor(value);
            if (rounded > 0 || isLastChance) {
                result.Counts[unit] = static_cast<std::int64_t>(rounded);
                hasTaken = true;
                // The scope counts from the first unit shown, including units that are zero and
                // left out: one day and five minutes at scope 2 is just one day.
                if (!last && scope >= 1) last = unit + std::min(scope, UnitCount) - 1;
            }
        }
        result.LastUnit = unit;
        if (unit == last) break;
        seconds = std::fmod(seconds, length);
    }
    return result;
}

/// Turns a unit that was rounded up to a whole larger one into that: 60 seconds become a minute.
void Carry(Breakdown& breakdown) {
    // Going from small to large lets a carry travel: 3599.5 seconds is 59 minutes and 60 seconds,
    // then 60 minutes, then one hour.
    for (int unit = breakdown.LastUnit - 1; unit >= 0; --unit) {
        auto& smaller = breakdown.Counts[unit + 1];
        if (smaller >= TimedeltaUnits[unit].Seconds / TimedeltaUnits[unit + 1].Seconds) {
            smaller.reset();
            breakdown.Counts[unit] = breakdown.Counts[unit].value_or(0) + 1;
        }
    }
}

} // namespace

std::string Format(double seconds, int scope, std::string_view granularity) {
    Breakdown breakdown = BreakDown(Bounded(seconds), scope, granularity);
    Carry(breakdown);
    currentMinUnitIndex = breakdown.LastUnit;

    FormatValue::Dictionary counts;
    unsigned shown = 0;
    for (int unit = 0; unit < UnitCount; ++unit) {
        if (!breakdown.Counts[unit]) continue;
        counts.emplace_back(TimedeltaUnits[unit].Name, *breakdown.Counts[unit]);
        shown |= 1u << unit;
    }
    // Days and minutes set bits 0 and 2, which make 5 and so index 4. The set is not empty, as
    // BreakDown leaves a count and Carry only moves it.
    return L10N::T::_(TimedeltaFormats[shown - 1], std::move(counts));
}

std::string ColonFormat(double seconds) {
    // Drops the fraction, so unlike Format this can show zero while part of a second remains.
    const auto whole = static_cast<std::int64_t>(Bounded(seconds));
    if (whole < 3600) return Strings::Format("{0:D2}:{1:D2}", whole / 60, whole % 60);
    return Strings::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

int CurrentMinUnit() {
    return TimedeltaUnits[currentMinUnitIndex].Seconds;
}

float NextPeriod(double remain) {
    const double rest = std::fmod(remain, CurrentMinUnit());
    // With minutes shown, 125 seconds gives 5. An exact multiple gives a whole unit and not 0, so
    // that a wait for the next change has a length.
    return static_cast<float>(rest == 0 ? CurrentMinUnit() : rest);
}

bool TryEvaluateFormat(Placeholder& placeholder) {
    placeholder.Write(Format(placeholder.Value.ToDouble(), 2, placeholder.FormatterName));
    return true;
}

} // namespace Tarvish::TimedeltaFormatter
