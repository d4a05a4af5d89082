#include "ui/screens/alarms/AlarmPvpIsland.h"

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "logic/explore/Region.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "world/environment/WeatherManager.h"

namespace Tarvish {

DEFINE_COMPONENT(AlarmPvpIsland, _bgmSwitchGroupName, _soundEvents, _gameFinish);

void AlarmPvpIsland::Init() {
    if (!GameManager::Region || !GameManager::Region->IsPvpIsland()) return SetEnabled(false);
    if (PvpIslandSystem::HasInstance())
        PvpIslandSystem::Instance()->GameStarted.Add(this, &AlarmPvpIsland::OnGameStarted);
}

// The server tells the start again as the brawl's time is set, and each time it would add the sounds once more, to
// play over each other: a game's start takes the place of the one before.
void AlarmPvpIsland::OnGameStarted() {
    PvpIslandSystem& game = *PvpIslandSystem::Instance();
    game.Win.RemoveAll(this);
    game.PlayerDied.RemoveAll(this);
    if (WeatherManager::HasInstance()) {
        WeatherManager::Instance()->WeatherChanged.RemoveAll(this);
        WeatherManager::Instance()->WeatherChanged.Add(this, [this](const std::string& weather) {
            const auto found = std::ranges::find(_soundEvents, weather, &SoundEvent::WeatherId);
            if (found != _soundEvents.end()) PlaySounds(*found);
        });
    }
    game.Win.Add(this, [this](const auto&) { PlaySounds(_gameFinish); });
    game.PlayerDied.Add(this, [this](const auto&) { PlaySounds(_gameFinish); });
}

void AlarmPvpIsland::PlaySounds(const SoundEvent& sound) const {
    SetBgmSwitch(sound.BgmName);
    if (!std::string_view(sound.Sound).empty()) SoundManager::PlayEvent(sound.Sound, SoundPosition{});
}

void AlarmPvpIsland::SetBgmSwitch(const std::string& state) const {
    if (_bgmSwitchGroupName.empty() || state.empty() || !BgmManager::HasInstance()) return;
    BgmManager::Instance()->SetSwitch({.Group = _bgmSwitchGroupName, .State = state});
}

} // namespace Tarvish
