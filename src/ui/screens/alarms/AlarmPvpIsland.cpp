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

// Each game adds them again, as each game's start asks.
void AlarmPvpIsland::OnGameStarted() {
    if (WeatherManager::HasInstance()) {
        WeatherManager::Instance()->WeatherChanged.Add(this, [this](const std::string& weather) {
            const auto found = std::ranges::find(_soundEvents, weather, &SoundEvent::WeatherId);
            if (found != _soundEvents.end()) PlaySounds(*found);
        });
    }
    PvpIslandSystem& game = *PvpIslandSystem::Instance();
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
