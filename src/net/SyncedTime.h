// An estimate of a server's clock, anchored at one reading of the engine's real-time clock.
#pragma once

namespace Tarvish::Network {

class SyncedTime {
public:
    /// The device's wall clock until an estimate has been set.
    double Get() const;
    void Set(double serverTime);

    bool NeverSyncedYet() const { return !_synced; }
    bool Synced() const { return _synced && !_syncDirty; }
    double SecondsSinceSynced() const;

    /// Marks the estimate for renewal; it stays in use until then.
    void SetSyncDirty() { _syncDirty = true; }

private:
    double _syncedTime = 0;
    double _realTimeAtSynced = 0;
    bool _synced = false;
    bool _syncDirty = false;
};

} // namespace Tarvish::Network
