// Plays one sound on its node for as long as it is enabled.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class SoundInstance : public Component {
    COMPONENT(SoundInstance, Component)
public:
    /// LevelAndRegion lets the sound differ by the player's level and the island's role.
    NESTED_ENUM(SwitchType, None, LevelAndRegion);

    void Play();
    void Stop();
    /// The sound playing now; 0 when none.
    std::uint32_t SoundId() const { return _soundInstanceId; }

private:
    void OnAwake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override;

    SoundEventType _audioClip;
    Vector3 _offset;
    SwitchType _switchType = SwitchType::None;
    std::uint32_t _soundInstanceId = 0;
};

} // namespace Tarvish
