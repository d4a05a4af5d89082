/*
 * Takes one sound at a time through Stop, Loading and Playing. A play request either posts at once
 * or waits for the event's bank; posting places the emitter, hands it the switches and only then
 * starts the sound. The engine's end callback returns the slot to Stop, where the pool can reuse
 * it.
 */
#include "audio/SoundEventInstance.h"

#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"

namespace Tarvish {

SoundEventInstance::SoundEventInstance(Node* defaultParent)
    : LastUsedTime(Time::Now()), _defaultParent(defaultParent) {}

void SoundEventInstance::Play(std::string_view eventName, const SoundPosition& position,
                              std::span<const SoundSwitch> switches, bool exclusive) {
    // Replaces whatever was queued, including switches set on the slot since its last sound.
    _soundSwitches.assign(switches.begin(), switches.end());
    // A reused slot's emitter would still hold the switches that its last caller set.
    if (_soundObject)
        if (auto* emitter = _soundObject->Get<SoundEmitter>()) emitter->Switches.clear();
    _soundPosition = position;
    Exclusive = exclusive;
    Play(eventName);
}

void SoundEventInstance::Play(std::string_view eventName) {
    LapseCallbacks(); // Neither the bank nor the end of an earlier sound concerns this one.
    if (SoundManager::IsPrepared(eventName)) return PostEvent(eventName);
    CurrentState = State::Loading;
    SoundManager::PrepareEvent(eventName, {this, [this, name = std::string(eventName)] {
                                               // A stop during loading has changed the state by
                                               // now, and then the bank's arrival starts nothing.
                                               if (CurrentState == State::Loading) PostEvent(name);
                                           }});
}

void SoundEventInstance::PostEvent(std::string_view eventName) {
    // Position and switches must be in place before the post, so that the sound starts in the
    // right spot and variant.
    if (!ApplyPosition()) return SetStopState();
    ApplySwitch();
    _playingId = Audio::Post(eventName, _soundObject, {this, &SoundEventInstance::SetStopState});
    if (_playingId == 0) return SetStopState();
    CurrentState = State::Playing;
    LastUsedTime = Time::Now();
    // Seconds become milliseconds: 1.5 is kept as 1500.
    Duration = Audio::Duration(_playingId) * 1000;
}

void SoundEventInstance::Stop(float transitionDuration) {
    // Nothing has been posted yet, so there is nothing to fade and the slot is free at once. The
    // next test then fails, as the state is already Stop.
    if (CurrentState == State::Loading) SetStopState();
    if (CurrentState == State::Playing) Audio::Stop(_playingId, transitionDuration);
}

void SoundEventInstance::SetStopState() {
    _playingId = 0;
    // Dropping the mark here lets the pool hand the slot out again, since it passes over exclusive
    // slots.
    Exclusive = false;
    CurrentState = State::Stop;
}

void SoundEventInstance::SetPosition(const SoundPosition& position) {
    _soundPosition = position;
    // Otherwise the position is only stored, and `PostEvent` applies it when the sound starts.
    if (CurrentState == State::Playing) ApplyPosition();
}

bool SoundEventInstance::ApplyPosition() {
    Node& emitter = RefreshSoundObject();
    const auto& [type, position, target] = _soundPosition;
    if (type == SoundPosition::Type::Position3D) {
        emitter.SetParent(_defaultParent);
        emitter.SetPosition(position);
    } else if (type == SoundPosition::Type::ChaseObject) {
        // A chase without a target fails, and `PostEvent` then gives up the sound. A sound that is
        // already playing carries on.
        if (!target) return false;
        emitter.SetParent(target);
        emitter.SetLocalPosition(position);
    } else {
        Node* listener = SoundManager::ListenerObject();
        // Sounds without a place sit on the listener itself, or on the default parent while there
        // is no listener.
        emitter.SetParent(listener ? listener : _defaultParent.Get());
        emitter.SetLocalPosition({});
    }
    return true;
}

void SoundEventInstance::SetSwitch(const SoundSwitch& soundSwitch) {
    _soundSwitches.push_back(soundSwitch);
    if (CurrentState == State::Playing) ApplySwitch();
}

void SoundEventInstance::ApplySwitch() {
    // The queue is emptied as it is applied, so each switch is set once and the emitter holds it
    // from then on. An empty group stands for no switch, as `SoundManager` passes when its caller
    // names none.
    for (const auto& [group, state] : std::exchange(_soundSwitches, {})) {
        if (!group.empty()) Audio::SetSwitch(RefreshSoundObject(), group, state);
    }
}

Node& SoundEventInstance::RefreshSoundObject() {
    if (!_soundObject) _soundObject = Node::Create("Sound", _defaultParent); // It goes with a target that it followed.
    return *_soundObject;
}

void SoundEventInstance::DestroySoundObject() {
    if (_soundObject) _soundObject->Destroy();
}

} // namespace Tarvish
