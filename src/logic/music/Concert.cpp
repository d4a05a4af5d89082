/*
 * Mirrors a bandstand's record into six fixed tracks and decides from them whether the ensemble
 * can start. Set overwrites the host and every track, and the IsPlayable checks read only that
 * state. Player details are fetched per track on request and cached until the player changes.
 */
#include "logic/music/Concert.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/music/Concerts.h"

namespace Tarvish::Logic::Music {

bool Concert::Track::IsPlayable(bool& notReady) const {
    notReady = false;
    if (MusicName.Value().empty() || PlayerId.Value().empty()) return false;
    // A missing instrument still returns true, so callers must look at both results.
    notReady = Timbre.Value().empty();
    return true;
}

void Concert::Track::GetPlayerInfo(Callback<void(const PlayerInfoPointer&)> callback) {
    const std::string playerId = PlayerId;
    if (playerId.empty()) {
        _playerInfo.reset();
        return callback(nullptr);
    }
    if (_playerInfo && _playerInfo->Valid && _playerInfo->EntityId == playerId) return callback(_playerInfo);
    _playerInfo.reset();
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        playerId, {this, [this, playerId, callback](const PlayerInfoManager::Info& info) {
                       // The answer may come after the part has passed to someone else; comparing
                       // with the current `PlayerId` keeps old details out of the cache.
                       if (!info || !info->Valid || info->EntityId != playerId || PlayerId.Value() != playerId) return;
                       _playerInfo = info;
                       callback(info);
                   }});
}

Concert::Concert(Messages::PropKey bandstand) : Bandstand(std::move(bandstand)) {
    for (int index = 0; index < MaxTrackCount; ++index) Tracks[index] = std::make_unique<Track>(index);
}

void Concert::Set(const Messages::Bandstand& record) {
    Host = record.Host.value_or("");
    for (const auto& track : Tracks) {
        const auto band = record.Bands.find(track->Index);
        const bool present = band != record.Bands.end();
        // A part absent from the record is emptied, so a musician who left does not linger.
        track->SetPlayer(present ? band->second.Musician.value_or("") : "");
        track->SetTimbre(present ? band->second.Timbre.value_or("") : "");
        track->SetMusicName(present ? band->second.MusicName.value_or("") : "");
    }
}

bool Concert::IsPlayable(int& playableCount) const {
    playableCount = 0;
    for (const auto& track : Tracks) {
        bool notReady = false;
        if (!track->IsPlayable(notReady)) continue;
        // The count is partial here: two ready parts followed by one without an instrument give
        // false and 2.
        if (notReady) return false;
        ++playableCount;
    }
    return playableCount > 0;
}

bool Concert::IsHost() const {
    return !Host.empty() && Host == GameManager::PlayerId;
}

} // namespace Tarvish::Logic::Music
