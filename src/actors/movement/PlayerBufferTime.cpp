/*
 * Measures how late a player's client-chosen paths arrive, and keeps that lateness as the playback
 * delay.
 */
#include "actors/movement/PlayerBufferTime.h"

#include "actors/movement/MotionOption.h"
#include "actors/movement/PathMovable.h"

namespace Tarvish {

void PlayerBufferTime::MoveReceived(const Messages::Move& move, double serverTime) {
    if (move.Movements.empty()) return;
    const Messages::Movement& first = move.Movements.front();
    if (!(first.MotionOption & MotionOption::PC_CLIENTSIDE_MOTION)) return;
    if (first.Path.empty() || !PathMovable::IsSound(first.Path.front())) return;

    const double begin = first.Path.front().Time;
    const bool isContinuous = begin <= _preMoveLastTime;
    // With a delay of 0.5 and paths that end at 10, a path that begins at 12 and arrives at 12.3
    // follows a gap already played out, so the delay may shrink to 0.3.
    const bool isPlayedOut = _preMoveLastTime <= serverTime - BufferTime();
    const auto lateness = static_cast<float>(serverTime - begin);
    // In the middle of a walk the delay only grows: shortening it would make the character jump ahead.
    if (isPlayedOut && (!isContinuous || lateness >= _bufferTime)) _bufferTime = std::max(lateness, 0.0f);

    for (const Messages::Movement& movement : move.Movements) {
        // The maximum keeps an older path from pulling the end back.
        if (!movement.Path.empty() && PathMovable::IsSound(movement.Path.back()))
            _preMoveLastTime = std::max(_preMoveLastTime, movement.Path.back().Time);
    }
}

} // namespace Tarvish
