/*
 * Carries a server time forward by the real time elapsed since Set, which takes a new anchor and
 * clears the renewal mark.
 */
#include "net/SyncedTime.h"

#include "engine/base/Time.h"

namespace Tarvish::Network {

double SyncedTime::Get() const {
    return _synced ? _syncedTime + SecondsSinceSynced() : Time::Unix();
}

void SyncedTime::Set(double serverTime) {
    _syncedTime = serverTime;
    _realTimeAtSynced = Time::Real();
    _synced = true;
    _syncDirty = false;
}

double SyncedTime::SecondsSinceSynced() const {
    return Time::Real() - _realTimeAtSynced;
}

} // namespace Tarvish::Network
