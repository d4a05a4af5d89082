/*
 * Estimates the server's clock from timed exchanges. A run of MaxSyncPackets samples, one
 * outstanding at a time, replaces the estimate with its quickest one; ping checks then measure the
 * round trip and mark the estimate for renewal when it has drifted, which lets BeginSample start
 * another run.
 */
#include "net/ServerClock.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Network {
namespace {

constexpr double RenewalPeriod = 600;
constexpr double PingPeriod = 5;
constexpr float ToleratedDrift = 0.3f;
constexpr float BufferStep = 0.05f;

} // namespace

void ServerClock::NoteFrame(double serverTime) {
    if (_firstReceived.NeverSyncedYet()) _firstReceived.Set(serverTime);
}

bool ServerClock::BeginSample() {
    const bool isFresh = _predicted.Synced() && _predicted.SecondsSinceSynced() < RenewalPeriod;
    if (isFresh || _synchronization.WaitsForReply) return false;
    _synchronization.WaitsForReply = true;
    return true;
}

bool ServerClock::BeginPingCheck() {
    const double now = Time::Real();
    if (!_predicted.Synced() || now - _pingSentAt <= PingPeriod) return false;
    _pingSentAt = now;
    return true;
}

void ServerClock::AddSample(double clientTime, double serverTime) {
    auto& run = _synchronization;
    run.WaitsForReply = false;

    // The quickest exchange leaves the least doubt about when the server read its clock.
    const double latency = (Time::Unix() - clientTime) * 0.5;
    // Half the round trip stands for the way back: sent at 10.00 and answered at 10.08 gives 0.04,
    // so a server time of 500.00 is set as 500.04.
    if (run.Samples == 0 || latency < run.BestLatency) {
        run.BestLatency = latency;
        run.Best.Set(serverTime + latency);
    }
    if (++run.Samples < MaxSyncPackets) return;

    _predicted = run.Best;
    run = {};
}

void ServerClock::AddPingCheck(double clientTime, double serverTime) {
    _ping = static_cast<float>(Time::Unix() - clientTime);
    UpdateBufferTime();
    if (std::abs(serverTime + _ping * 0.5f - _predicted.Get()) > ToleratedDrift) _predicted.SetSyncDirty();
}

// Follows the round trip in steps, with a dead band, so that jitter does not make other entities stutter.
void ServerClock::UpdateBufferTime() {
    // Compared with the ping of the last change, not the previous ping, so slow drift adds up. A
    // ping of 0.12 gives a delay of 0.15; 0.16 then leaves it, and 0.18 raises it to 0.20.
    if (std::abs(_bufferPing - _ping) < BufferStep) return;
    _bufferTime = std::max(0.0f, std::ceil(_ping / BufferStep) * BufferStep);
    _bufferPing = _ping;
}

void ServerClock::Reset() {
    _predicted = {};
    _firstReceived = {};
    _synchronization = {};
    _pingSentAt = 0;
}

} // namespace Tarvish::Network
