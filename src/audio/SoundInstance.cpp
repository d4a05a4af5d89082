#include "audio/SoundInstance.h"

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
        // TODO(statistics): wait until the player's level is known, and add its sound switch
        switches.push_back({SoundSwitch::RegionRole, std::string(EnumName(GameManager::Region->Role()))});
    }
    _soundInstanceId = SoundManager::PlayEvent(_audioClip, SoundPosition::Chase(GetNode(), _offset), switches, true);
}

void SoundInstance::Stop() {
    SoundManager::StopEvent(std::exchange(_soundInstanceId, SoundManager::InvalidInstanceId));
}

} // namespace Tarvish
