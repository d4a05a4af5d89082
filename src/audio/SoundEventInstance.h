// One play slot of the sound manager, with an emitter node that it reuses from sound to sound.
#pragma once

#include "audio/SoundTypes.h"

#include <span>
#include <vector>

namespace Tarvish {

class SoundEventInstance : public Owner {
public:
    enum class State { Stop, Loading, Playing };

    explicit SoundEventInstance(Node* defaultParent);

    void Play(std::string_view eventName, const SoundPosition& position, std::span<const SoundSwitch> switches,
              bool exclusive);
    /// Keeps the position and the switches. It waits in `Loading` until the event's bank is there.
    void Play(std::string_view eventName);
    /// A playing slot stays `Playing` until its sound has faded.
    void Stop(float transitionDuration);
    void SetPosition(const SoundPosition& position);
    void SetSwitch(const SoundSwitch& soundSwitch);
    void DestroySoundObject();
    /// What the engine knows the sound now posted from the slot by; 0 when none.
    std::uint32_t PlayingId() const { return _playingId; }

    std::uint32_t InstanceId = 0;
    /// An exclusive slot is not taken over while it is busy.
    bool Exclusive = false;
    State CurrentState = State::Stop;
    double LastUsedTime = 0;
    /// In milliseconds.
    float Duration = 0;

private:
    void PostEvent(std::string_view eventName);
    bool ApplyPosition();
    void ApplySwitch();
    Node& RefreshSoundObject();
    void SetStopState();

    Ref<Node> _defaultParent;
    Ref<Node> _soundObject;
    std::uint32_t _playingId = 0;
    std::vector<SoundSwitch> _soundSwitches;
    SoundPosition _soundPosition;
};

} // namespace Tarvish
