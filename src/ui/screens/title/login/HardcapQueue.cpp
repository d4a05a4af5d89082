/*
 * Estimates the wait from a running average of the seconds that one position takes, renewed by
 * each reply that shows progress.
 */
#include "ui/screens/title/login/HardcapQueue.h"

#include <utility>

namespace Tarvish {

std::optional<double> HardcapQueue::Advance(int position, double now) {
    // The first reply is compared with -1, so it counts as no progress and sets no pace. Moving
    // from 100 to 90 in 15 seconds makes a step of 1.5; with an earlier pace of 2.5 the average is
    // 2, and 90 positions give 180 seconds. Standing still or falling back keeps the old pace.
    const double progress = static_cast<double>(std::exchange(_lastPosition, position)) - position;
    const double elapsed = now - std::exchange(_lastReplyTime, now);
    if (progress > 0) {
        const double step = (elapsed > 0 ? elapsed : IdleTimeInHardcap) / progress;
        _secondsPerPosition = (_secondsPerPosition.value_or(step) + step) / 2;
    }
    if (!_secondsPerPosition) return std::nullopt;
    return position * *_secondsPerPosition;
}

} // namespace Tarvish
