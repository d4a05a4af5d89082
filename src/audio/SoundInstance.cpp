#include "audio/SoundInstance.h"

#include "logic/progression/StatisticsSystem.h"

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "logic/explore/Region.h"

namespace Tarvish {

DEFINE_COMPONENT(SoundInstance, _audioClip, _offset, _switchType);

void SoundInstance::OnAwake() {
    SoundManager::PrepareEvent(_audioClip);
}

void SoundInstance::Play() {
    if (_audioClip.Path.empty()) return;
    Stop();
    std::vector<SoundSwitch> switches;
    if (_switchType == SwitchType::LevelAndRegion) {
        auto statistics = StatisticsSystem::Instance();
        if (statistics->Level() < 0) {
            // The sound follows the player's level, which the server tells soon after landing.
            statistics->LevelChanged.Add(this, [this](int, int) {
                StatisticsSystem::Instance()->LevelChanged.RemoveAll(this);
                Play();
            });
            return;
        }
        switches.push_back(statistics->GetPlayerLevelSoundSwitch());
        switches.push_back({SoundSwitch::RegionRole, std::string(EnumName(GameManager::Region->Role()))});
    }
    _soundInstanceId = SoundManager::PlayEvent(_audioClip, SoundPosition::Chase(GetNode(), _offset), switches, true);
}

void SoundInstance::OnDisable() {
    // A sound put away before the level came must not start when it comes.
    if (StatisticsSystem::HasInstance()) StatisticsSystem::Instance()->LevelChanged.RemoveAll(this);
    Stop();
}

void SoundInstance::Stop() {
    SoundManager::StopEvent(std::exchange(_soundInstanceId, SoundManager::InvalidInstanceId));
}

} // namespace Tarvish
