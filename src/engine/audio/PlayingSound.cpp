/*
 * Plays one posted event as a set of layers, each with its own voice. The constructor picks the
 * layers and starts their voices; after that Advance moves the fades on, starts or releases
 * looping voices as their conditions change, removes finished layers and calls Mix, which hands
 * every voice its gain and pan. The sound has ended when no layers are left.
 */
#include "engine/audio/PlayingSound.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"

namespace Tarvish {
namespace {

/// A sound this share of its range to one side is panned as far as it goes.
constexpr float PanReach = 0.5f;
constexpr float WidestPan = 0.7f;

// "*and" and "Sa*" both match "Sand", and "*" alone matches any value. A star at the front is
// looked at first, so a second one at the end is then an ordinary character.
bool Matches(std::string_view pattern, std::string_view value) {
    if (pattern.starts_with('*')) return value.ends_with(pattern.substr(1));
    if (pattern.ends_with('*')) return value.starts_with(pattern.substr(0, pattern.size() - 1));
    return value == pattern;
}

} // namespace

// `_event` is a reference into the bank, which `_bank` keeps alive. `setting` is held by reference
// too and must outlive the sound.
PlayingSound::PlayingSound(std::shared_ptr<const SoundBank> bank, const SoundEvent& event, SoundEmitter* emitter,
                           const SoundSetting& setting, std::span<const Audio::MidiPost> posts)
    : _bank(std::move(bank)), _event(event), _setting(setting), _emitter(emitter) {
    for (const SoundLayer& layer : event.Layers) {
        if (layer.Program >= 0) {
            if (posts.empty() || !IsWanted(layer)) continue;
            _layers.push_back({&layer, nullptr, 1});
            StartVoice(_layers.back(), posts);
            continue;
        }
        // A looping layer is kept even while unwanted, silent and without a voice, since its
        // conditions may come to hold later. Other layers are chosen here once and for all.
        if (layer.Files.empty() || (!layer.Loop && !IsWanted(layer))) continue;
        _layers.push_back({&layer, nullptr, layer.Loop ? 0.0f : 1.0f});
        if (IsWanted(layer)) StartVoice(_layers.back());
    }
    Mix();
}

// For "Material=Sand|Wet*" the group is "Material" and the patterns are "Sand" and "Wet*". A
// switch on the emitter hides the global state of the same name, and a group set in neither place
// fails the condition.
bool PlayingSound::Holds(std::string_view condition) const {
    const auto group = condition.substr(0, condition.find('='));
    const auto& values = _emitter && _emitter->Switches.contains(group) ? _emitter->Switches : _setting.States;
    const auto value = values.find(group);
    return value != values.end() &&
           std::ranges::any_of(Words(condition.substr(group.size()), "=|"),
                               [&](std::string_view pattern) { return Matches(pattern, value->second); });
}

bool PlayingSound::IsWanted(const SoundLayer& layer) const {
    return std::ranges::all_of(layer.When, [this](const std::string& condition) { return Holds(condition); });
}

void PlayingSound::StartVoice(Layer& layer, std::span<const Audio::MidiPost> posts) {
    const SoundLayer& definition = *layer.Definition;
    if (definition.Program >= 0) {
        layer.Output = std::make_unique<Voice>(definition.Program, posts);
        _duration = std::max(_duration, layer.Output->Seconds());
        return;
    }
    const auto& file = definition.Files[Random::Range(0, static_cast<int>(definition.Files.size()))];
    layer.Output =
        std::make_unique<Voice>(file, Random::Range(definition.Pitch.x, definition.Pitch.y), definition.Loop);
    _duration = std::max(_duration, layer.Output->Seconds());
}

void PlayingSound::AdvanceLoop(Layer& layer, float seconds) {
    // A position without an emitter means that there was one and it is gone.
    const bool hasLostEmitter = _position && !_emitter;
    const bool wanted = !hasLostEmitter && IsWanted(*layer.Definition);
    // With a fade of 2 seconds, a step of 0.5 seconds moves the presence by 0.25; without a fade
    // it jumps at once.
    layer.Presence = MoveTowards(layer.Presence, wanted ? 1 : 0, _event.Fade > 0 ? seconds / _event.Fade : 1);
    if (wanted && !layer.Output) StartVoice(layer);
    if (!wanted && layer.Presence == 0) layer.Output.reset();
}

void PlayingSound::Advance(float seconds) {
    _age += seconds;
    _fade -= _fadePerSecond * seconds;
    for (Layer& layer : _layers) {
        if (layer.Definition->Loop && layer.Definition->Program < 0) AdvanceLoop(layer, seconds);
    }
    std::erase_if(_layers, [this](const Layer& layer) {
        if (_fade <= 0) return true;
        const bool loops = layer.Definition->Loop && layer.Definition->Program < 0;
        // A loop outlives its silence while its emitter does, or if it never had one. The other
        // layers got their voice in the constructor, so `Output` is set here.
        return loops ? _position && !_emitter && !layer.Output : _age > layer.Output->Seconds();
    });
    Mix();
}

std::optional<float> PlayingSound::PlayedSeconds() const {
    for (const Layer& layer : _layers) {
        if (!layer.Output) continue;
        if (const auto seconds = layer.Output->PlayedSeconds()) return seconds;
    }
    return std::nullopt;
}

void PlayingSound::Stop(float fadeSeconds) {
    // The faster fade wins, so a later and gentler stop cannot prolong one that is under way. Two
    // seconds give a rate of 0.5 per second.
    if (fadeSeconds > 0)
        _fadePerSecond = std::max(_fadePerSecond, 1 / fadeSeconds);
    else
        _layers.clear();
}

bool PlayingSound::Plays(const SoundEvent& event, const SoundEmitter* emitter) const {
    // Compares addresses, so an event of the same name from another bank does not count.
    return &_event == &event && _emitter == emitter;
}

float PlayingSound::GainOf(const OrderedMap<std::string, Curve>& gains) const {
    float gain = 1;
    for (const auto& [parameter, curve] : gains) {
        const auto value = _setting.Parameters.find(parameter);
        // A curve that dips below zero silences the sound and does not invert it.
        if (value != _setting.Parameters.end()) gain *= std::max(curve.Evaluate(value->second), 0.0f);
    }
    return gain;
}

void PlayingSound::Mix() {
    // Once the emitter is gone, the last position stays in force.
    if (_emitter) _position = _emitter->GetNode()->Position();
    float gain = _fade * GainOf(_bank->Gains);
    for (const auto& [condition, factor] : _bank->StateGains) {
        if (Holds(condition)) gain *= factor;
    }
    float pan = 0;
    if (_event.Range > 0 && _position && _setting.Listener) {
        const Node& ears = *_setting.Listener->GetNode();
        // With a range of 10 and a sound 4 to the right of the listener, the offset is 0.4 long:
        // the gain is 0.6 squared, 0.36, and the pan is 0.4 / 0.5 * 0.7 = 0.56.
        const Vector3 offset = (*_position - ears.Position()) / _event.Range;
        gain *= std::pow(Clamp01(1 - glm::length(offset)), 2.0f);
        pan = std::clamp(glm::dot(offset, ears.Right()) / PanReach, -1.0f, 1.0f) * WidestPan;
    }
    _loudness = 0;
    for (const Layer& layer : _layers) {
        if (!layer.Output) continue;
        const float layerGain = gain * layer.Presence * layer.Definition->Volume * GainOf(layer.Definition->Gains);
        layer.Output->Mix(layerGain, pan);
        _loudness += layerGain;
    }
}

} // namespace Tarvish
