// A posted event while it sounds: it chooses its layers and keeps their volumes up to date. Internal to the engine.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Voice.h"

namespace Tarvish {

/// What all sounds react to.
struct SoundSetting {
    std::map<std::string, std::string, std::less<>> States;
    std::map<std::string, float, std::less<>> Parameters;
    Ref<SoundListener> Listener;
};

class PlayingSound {
public:
    /// Layers that name a program play the posts; without posts they stay silent.
    PlayingSound(std::shared_ptr<const SoundBank> bank, const SoundEvent& event, SoundEmitter* emitter,
                 const SoundSetting& setting, std::span<const Audio::MidiPost> posts = {});

    void Advance(float seconds);
    void Stop(float fadeSeconds);
    bool HasEnded() const { return _layers.empty(); }
    bool Plays(const SoundEvent& event, const SoundEmitter* emitter) const;

    float Duration() const { return _duration; }
    /// By the device's clock: that of its first layer that plays a sample.
    std::optional<float> PlayedSeconds() const;
    float Loudness() const { return _loudness; }

private:
    struct Layer {
        const SoundLayer* Definition;
        std::unique_ptr<Voice> Output;
        float Presence = 0;
    };

    bool Holds(std::string_view condition) const;
    bool IsWanted(const SoundLayer& layer) const;
    void StartVoice(Layer& layer, std::span<const Audio::MidiPost> posts = {});
    void AdvanceLoop(Layer& layer, float seconds);
    float GainOf(const OrderedMap<std::string, Curve>& gains) const;
    void Mix();

    std::shared_ptr<const SoundBank> _bank;
    const SoundEvent& _event;
    const SoundSetting& _setting;
    Ref<SoundEmitter> _emitter;
    /// None for a sound that sits on the listener.
    std::optional<Vector3> _position;
    std::vector<Layer> _layers;
    float _age = 0;
    float _duration = 0;
    float _loudness = 0;
    float _fade = 1;
    float _fadePerSecond = 0;
};

} // namespace Tarvish
