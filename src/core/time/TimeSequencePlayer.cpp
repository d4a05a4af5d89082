/*
 * Starts the player whose next item has waited longest, and only while none of them is playing.
 * NextAt and Play share that choice through TryGetNext, so a group can itself be a player in
 * another group.
 */
#include "core/time/TimeSequencePlayer.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace Tarvish {

std::optional<double> TimeSequencePlayer::NextAt() const {
    const ITimeSequencePlayer* next = TryGetNext();
    return next ? next->NextAt() : std::nullopt;
}

void TimeSequencePlayer::Play() {
    if (ITimeSequencePlayer* next = TryGetNext()) next->Play();
}

void TimeSequencePlayer::Stop() {
    for (ITimeSequencePlayer* player : _players) player->Stop();
}

bool TimeSequencePlayer::IsPlaying() const {
    return std::ranges::any_of(_players, &ITimeSequencePlayer::IsPlaying);
}

ITimeSequencePlayer* TimeSequencePlayer::TryGetNext() const {
    if (IsPlaying()) return nullptr;
    ITimeSequencePlayer* chosen = nullptr;
    double earliest = Time::Now();
    for (ITimeSequencePlayer* player : _players) {
        // The comparison is strict, so of two items queued at the same time the one whose player
        // was added first wins.
        if (const auto queuedAt = player->NextAt(); queuedAt && *queuedAt < earliest) {
            chosen = player;
            earliest = *queuedAt;
        }
    }
    return chosen;
}

} // namespace Tarvish
