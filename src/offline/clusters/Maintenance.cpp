/*
 * Decides whether a maintenance period is running and words it for the player. Both ends are
 * stored as text and parsed afresh on each call; the texts shown use local time.
 */
#include "offline/clusters/Maintenance.h"

#include "core/formatting/DateFormat.h"
#include "core/formatting/Format.h"
#include "core/text/L10N.h"
#include "core/time/DateTime.h"
#include "engine/base/Time.h"

namespace Tarvish::Logic::Clusters {
namespace {

std::optional<DateTime> ParseExactly(const std::string& text) {
    constexpr std::string_view YyyyMMddHHmm = "yyyy/MM/dd HH:mm";
    // The length is checked first, so that reading characters 4 and 10 stays inside the text. A
    // single-digit month without its zero makes the text too short and gives no time.
    const bool hasLayout = text.size() == YyyyMMddHHmm.size() && text[4] == '/' && text[10] == ' ';
    const auto time = hasLayout ? DateTime::Parse(text) : std::nullopt;
    return time ? std::optional(time->ToLocal()) : std::nullopt;
}

} // namespace

bool Maintenance::IsInMaintenance() const {
    const auto start = ParseExactly(UtcStart), end = ParseExactly(UtcEnd);
    // The start belongs to the period and the end does not. If either end cannot be parsed, there
    // is no maintenance.
    return start && end && start->ToUnixTime() <= Time::Unix() && Time::Unix() < end->ToUnixTime();
}

std::string Maintenance::GetTimeString(const DateTime& time, bool withDate) {
    const auto clock = Strings::Format("{0:HH:mm}", time);
    return withDate ? FormatDate(time, "m", L10N::T::CurrentCulture()) + " " + clock : clock;
}

std::string Maintenance::GetPeriodText() const {
    const auto start = ParseExactly(UtcStart), end = ParseExactly(UtcEnd);
    if (!start || !end) return {};
    const bool withDates = start->WallClock().Day != end->WallClock().Day;
    return Strings::Format("{0} - {1}", GetTimeString(*start, withDates), GetTimeString(*end, withDates));
}

std::string Maintenance::GetMaintenanceText(const std::string& locale, bool em) const {
    return Strings::Format(em ? "{0}  <em>{1}</em>" : "{0}  {1}", GetName(locale), GetPeriodText());
}

} // namespace Tarvish::Logic::Clusters
