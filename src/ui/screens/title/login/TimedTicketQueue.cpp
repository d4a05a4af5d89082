/*
 * Places the player in the queue by comparing server times: the first reply's time is kept as the
 * arrival, and each reply is measured against it.
 */
#include "ui/screens/title/login/TimedTicketQueue.h"

#include "core/json/JsonValue.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvish {

std::optional<TimedTicketQueue::Place> TimedTicketQueue::Advance(const JsonValue& reply, double now) {
    const auto number = [&reply](std::string_view key) {
        // Text that is no number, or that reads as infinity or NaN, counts as 0.
        const double value = Strings::TryDouble(reply[key].GetString()).value_or(0);
        return std::isfinite(value) ? value : 0;
    };
    const double updatedAt = number("info_updated_at");
    if (!_arrival) _arrival = {.ServerTime = updatedAt, .ClientTime = now};

    // Arriving at 1000 with entry open up to 940 leaves 60 seconds; at 0.5 positions and 2 seconds
    // of waiting for each, that is position 30 and a wait of 120 seconds.
    const double behind = _arrival->ServerTime - number("enterable_before");
    // The server's present time is the arrival plus what has passed on the client, so the two
    // clocks need not agree. With 210 seconds passed since 1000 and information from 1020, the age
    // is 190, over the limit, and the player enters.
    const double age = _arrival->ServerTime + (now - _arrival->ClientTime) - updatedAt;
    if (behind <= 0 || age > TimedTicketInfoUpdateTimeLimit) return std::nullopt;

    _lastCheckTime = now;
    const double position = behind * number("estimated_position_per_seconds");
    // Clamped first, because converting a double that does not fit into an int is undefined.
    return Place{.Position = static_cast<int>(std::clamp<double>(position, 0, std::numeric_limits<int>::max())),
                 .WaitSeconds = behind * number("estimated_duration_per_seconds")};
}

} // namespace Tarvish
