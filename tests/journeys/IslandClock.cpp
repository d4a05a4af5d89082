#include "journeys/IslandClock.h"

#include "engine/base/Time.h"
#include "world/environment/TimeGauge.h"

#include <cmath>

namespace Tarvish::Testing {
namespace {

/// The island's day in seconds of the calendar, for islands without a cycle of their own.
constexpr double DaySeconds = 2880;

} // namespace

void SetIslandHour(double hour) {
    const double today = std::floor(Time::Unix() / DaySeconds) * DaySeconds;
    Time::SetUnix(today + DaySeconds * hour / TimeGauge::HoursPerDay);
}

} // namespace Tarvish::Testing
