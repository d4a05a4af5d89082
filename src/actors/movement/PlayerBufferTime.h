// The delay of one other player's clock, which lets a path that arrives late still be played from its start.
#pragma once

#include <algorithm>

namespace Tarvish {

namespace Messages {
struct Move;
}

class PlayerBufferTime {
public:
    static constexpr float MaxBufferTime = 5;

    /// In seconds, on top of the connection's buffered clock.
    float BufferTime() const { return std::min(_bufferTime, MaxBufferTime); }
    /// `serverTime` is the connection's buffered time.
    void MoveReceived(const Messages::Move& move, double serverTime);

private:
    float _bufferTime = 0;
    /// Where the paths received so far end.
    double _preMoveLastTime = 0;
};

} // namespace Tarvish
