// What a connection knows of its server's clock: the estimate on which game logic runs, the round trip, and the delay
// with which other entities are replayed. The connection carries the requests and hands the replies in.
#pragma once

#include "net/SyncedTime.h"

#include <cstddef>

namespace Tarvish::Network {

class ServerClock {
public:
    static constexpr float ServerDelayTime = 0.1f;
    static constexpr size_t MaxSyncPackets = 5;

    double Predicted() const { return (_predicted.NeverSyncedYet() ? _firstReceived : _predicted).Get(); }
    double Buffered() const { return Predicted() - ServerDelayTime - _bufferTime; }
    float Ping() const { return _ping; }
    bool IsSynchronized() const { return _predicted.Synced(); }
    void ForceSync() { _predicted.SetSyncDirty(); }

    /// The first frame's time serves as the estimate until a synchronisation has ended.
    void NoteFrame(double serverTime);

    /// Each says whether a request of its kind must go out now, and then counts it as sent.
    bool BeginSample();
    bool BeginPingCheck();

    void AddSample(double clientTime, double serverTime);
    /// A sample's request was answered otherwise, or not at all: the next frame asks again.
    void AbandonSample() { _synchronization.WaitsForReply = false; }
    void AddPingCheck(double clientTime, double serverTime);

    /// Forgets the server; the round trip and the delay derived from it stay.
    void Reset();

private:
    struct Synchronization {
        size_t Samples = 0;
        bool WaitsForReply = false;
        double BestLatency = 0;
        SyncedTime Best;
    };

    void UpdateBufferTime();

    SyncedTime _predicted;
    SyncedTime _firstReceived;
    Synchronization _synchronization;
    double _pingSentAt = 0;
    float _ping = 0;
    float _bufferTime = 0;
    float _bufferPing = 0;
};

} // namespace Tarvish::Network
