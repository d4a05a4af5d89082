/*
 * Each frame folds the predicted server time into a fraction of a day, fits it to the configured
 * zone and compares the result with the stored one to raise the sun and hour events. The queries
 * read what the last Advance left in static members, so they need no instance. Length of day and
 * sun hours follow the region's data, applied whenever a welcome arrives.
 */
#include "world/environment/TimeGauge.h"

#include "app/GameManager.h"
#include "data/islands/DayCycles.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/shading/PropertyValues.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"

namespace Tarvish {
namespace {

/// The hours from one time of day on to another.
float HoursBetween(float from, float to) {
    // From 21 to 6 gives 6 - 21 + 24 = 9. Equal hours give 0, not a whole day.
    return to >= from ? to - from : to - from + TimeGauge::HoursPerDay;
}

bool InstallEvent() {
    GameManager::Reset.Add(Forever(), &TimeGauge::ClearSubscribers);
    GameManager::Started.Add(Forever(), [] {
        GameManager::Instance()->WelcomeReceived.Add(Forever(),
                                                     [] { TimeGauge::SetDateTimeBy(GameManager::Region->TemplateId); });
    });
    return true;
}

// Initialising this constant is what makes the subscriptions; nothing else calls InstallEvent.
const bool installed = InstallEvent();

} // namespace

DEFINE_COMPONENT(TimeGauge);

void TimeGauge::OnUpdate() {
    static const PropertyId TimeFrac = "_TimeFrac";
    ShaderGlobals().SetFloat(TimeFrac, float(std::fmod(Time::Now(), 1)));
    Advance(Connections::Frontend().GetPredictedServerTime());
}

void TimeGauge::Advance(double serverTime) {
    // Read before _normalizedTime is overwritten, as the hours passed are counted from it.
    const int previousHour = int(_normalizedTime * HoursPerDay);
    // The remainder is taken in double, before narrowing, so that a large server time keeps its
    // precision. With a day of 1200 seconds, 1500 leaves 300, or 0.25.
    const float dayFraction = Repeat(float(std::fmod(serverTime, TotalTimeInSec)) / TotalTimeInSec, 1);
    // A zone may pass midnight, or have no width.
    const float width = _timeEnd >= _timeBegin ? _timeEnd - _timeBegin : _timeEnd - _timeBegin + 1;
    // A zone from 18 to 6 begins at 0.75 and is 0.5 wide: a day fraction of 0.6 leaves 0.1 and
    // gives 0.85. A width of 0 is kept from fmod, which would return NaN.
    _normalizedTime = Repeat(_timeBegin + (width > 0 ? std::fmod(dayFraction, width) : 0), 1);

    const bool isSunUp = CheckTime(SunriseBegin, SunsetEnd);
    // The new state is stored before the event is raised, so subscribers who ask IsSunUp get the
    // new answer.
    if (std::exchange(_isSunUp, isSunUp) != isSunUp) IsSunUpChanged.Raise();

    const int hoursPassed = int(HoursBetween(previousHour, int(_normalizedTime * HoursPerDay)));
    // Raises the hours left behind, not the one reached: from 23 to 1 it raises 23 and 0. A long
    // frame therefore skips none.
    for (int i = 0; i < hoursPassed; ++i) _timeCallbacks[(previousHour + i) % HoursPerDay].Raise();
}

bool TimeGauge::CheckTime(float beginHour, float endHour) {
    const bool hasBegun = _normalizedTime >= beginHour / HoursPerDay;
    const bool isBeforeEnd = _normalizedTime < endHour / HoursPerDay;
    // A range past midnight, such as 21 to 6, needs just one of the two tests: 23 passes the
    // first, 3 the second. Equal hours make an empty range.
    return beginHour <= endHour ? hasBegun && isBeforeEnd : hasBegun || isBeforeEnd;
}

float TimeGauge::GetNormalizedTimeForDayNight() {
    const float daylight = HoursBetween(SunriseBegin, SunsetEnd);
    // With sun hours 6 and 21 the night lasts 9 hours; at 1:30, 4.5 have gone since 21, which
    // gives 0.5.
    const float elapsed = HoursBetween(_isSunUp ? SunriseBegin : SunsetEnd, _normalizedTime * HoursPerDay);
    return InverseLerp(0, _isSunUp ? daylight : HoursPerDay - daylight, elapsed);
}

float TimeGauge::GetRemainTimeForDayOrNight() {
    const float hours = HoursBetween(_normalizedTime * HoursPerDay, _isSunUp ? SunsetEnd : SunriseBegin);
    return GetRealTimeFromNormalizedTime(hours / HoursPerDay);
}

int TimeGauge::DaysPassedWhile(double seconds) {
    // With a day of 1200 seconds, 0 to 1199 give day 1 and 1200 gives day 2.
    return int(std::floor(seconds / TotalTimeInSec)) + 1;
}

int TimeGauge::DaysPassedFrom(double serverTime) {
    return DaysPassedWhile(Connections::Frontend().GetPredictedServerTime() - serverTime);
}

void TimeGauge::RegisterTimeCallback(int hour, Callback<> callback) {
    // The % of a negative number is not positive in C++, hence the second round: -1 becomes 23,
    // and 24 becomes 0.
    _timeCallbacks[(hour % HoursPerDay + HoursPerDay) % HoursPerDay].Add(Forever(), std::move(callback));
}

void TimeGauge::SetTimeZone(float beginHour, float endHour) {
    _timeBegin = beginHour / HoursPerDay;
    _timeEnd = endHour / HoursPerDay;
}

// An unknown region, or one whose tags match no cycle, leaves the present settings in force.
void TimeGauge::SetDateTimeBy(const std::string& regionTemplateId) {
    const Yaml::RegionTemplate* island = Yaml::RegionTemplateDict::Get(regionTemplateId);
    if (const Yaml::DateTimeYaml* cycle = island ? Yaml::DateTimeDict::ForTags(island->Tags) : nullptr)
        SetDateTime(*cycle);
}

void TimeGauge::SetDateTime(const Yaml::DateTimeYaml& cycle) {
    // Keeps the address only, so the cycle must outlive its use here.
    DateTimeYaml = &cycle;
    // The length is a divisor in Advance, so a cycle without a positive one keeps the previous
    // length.
    if (cycle.Daytime > 0) TotalTimeInSec = cycle.Daytime;
    // A cycle that leaves its hours out has the usual ones, not those of the island before.
    SunriseBegin = cycle.Sunrise.size() >= 2 ? cycle.Sunrise[0] : DefaultSunriseBegin;
    SunsetEnd = cycle.Sunset.size() >= 2 ? cycle.Sunset[1] : DefaultSunsetEnd;
}

void TimeGauge::ClearSubscribers() {
    IsSunUpChanged.Clear();
    for (Event<>& hour : _timeCallbacks) hour.Clear();
}

} // namespace Tarvish
