/*
 * Ranks players by whether they are online and when they left, and words the time since then for
 * display, measured against the predicted server time.
 */
#include "actors/player/PlayerConnected.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "net/Connections.h"

namespace Tarvish {
namespace {

// Thirty days, or 2,592,000 seconds. Beyond it the elapsed time gives way to a fixed phrase.
constexpr double LongAgoSeconds = 30 * 24 * 60 * 60;

} // namespace

int PlayerConnected::CompareTo(const PlayerConnected& other) const {
    if (Online != other.Online) return Online ? -1 : 1;
    if (DisconnectedAt.has_value() != other.DisconnectedAt.has_value()) return DisconnectedAt ? 1 : -1;
    if (!DisconnectedAt || *DisconnectedAt == *other.DisconnectedAt) return 0;
    // Leaving at 100 sorts before leaving at 200.
    return *DisconnectedAt < *other.DisconnectedAt ? -1 : 1;
}

std::string PlayerConnected::GetConnectedString() const {
    if (Online) return L10N::T::_("<em>접속 중</em>");
    if (!DisconnectedAt) return {};
    const double elapsed = Connections::Frontend().GetPredictedServerTime() - *DisconnectedAt;
    if (elapsed > LongAgoSeconds) return L10N::T::_("오래 전");
    return L10N::T::_("{0} 전", TimedeltaFormatter::Format(elapsed, 2, "min"));
}

} // namespace Tarvish
