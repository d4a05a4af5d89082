// The hour of the island's day, which the local server takes from the calendar clock: journeys that must meet the
// night, or must not, set it before they land.
#pragma once

namespace Tarvish::Testing {

/// Sets the calendar clock to today at that hour of the island's day (0 to 24), as the day-cycle table gives it for
/// islands without a cycle of their own.
void SetIslandHour(double hour);

} // namespace Tarvish::Testing
