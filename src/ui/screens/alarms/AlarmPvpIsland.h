// The sounds of the PvP island: the music and a sound when the storm of its game changes, and the finishing sound when
// the game ends or the local player dies. It does nothing on any other island.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/scene/Component.h"
#include "ui/framework/screens/IUIInitializable.h"

#include <string>
#include <vector>

namespace Tarvish {

class AlarmPvpIsland : public Component, public IUIInitializable {
    COMPONENT(AlarmPvpIsland, Component)

public:
    struct SoundEvent {
        /// The weather that it answers to.
        std::string WeatherId;
        /// A state of the music's switch; may be empty.
        std::string BgmName;
        SoundEventType Sound;
        FIELDS(WeatherId, BgmName, Sound)
    };

    void Init() override;
    void PlaySounds(const SoundEvent& sound) const;
    void SetBgmSwitch(const std::string& state) const;

private:
    void OnGameStarted();

    std::string _bgmSwitchGroupName;
    std::vector<SoundEvent> _soundEvents;
    SoundEvent _gameFinish;
};

} // namespace Tarvish
