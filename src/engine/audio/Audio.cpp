/*
 * Turns posted event names into PlayingSound objects, kept in `playing` under their ids. In each
 * Effects phase AdvanceSounds moves them on, drops those that have ended and then calls their
 * `ended` callbacks. States, parameters and the listener sit in one `setting` that the sounds
 * refer to, while switches sit on their emitters. Stopping a sound does not take its entry out of
 * `playing`; the next AdvanceSounds does that.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/PlayingSound.h"
#include "engine/audio/Synthesizer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/templates/XmlBinder.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <strings.h>

namespace Tarvish {
namespace {

struct Playing {
    std::unique_ptr<PlayingSound> Sound;
    Callback<> Ended;
};

// `Event` points into `Bank`, so the two travel together: whoever keeps the bank keeps the event
// valid, even after UnloadBank.
struct FoundEvent {
    std::shared_ptr<const SoundBank> Bank;
    const SoundEvent* Event = nullptr;
};

// Sounds hold a reference to this, so a changed state or parameter reaches those already playing
// at their next mix.
SoundSetting setting;
std::map<Audio::BankId, std::shared_ptr<const SoundBank>> banks;
std::map<Audio::PlayingId, Playing> playing;
// Counts for banks and sounds alike, and is raised before use, so that the first id is 1 and zero
// can mean none.
std::uint32_t lastId = 0;
/// Stopped notes are cut short, not left to ring.
constexpr float MidiStopSeconds = 0.1f;
/// Events already reported missing from the banks loaded now, in lower case.
std::set<std::string, std::less<>> missing;

// Searches the banks in the order of their ids, so when two of them define the same name, the one
// loaded first answers.
FoundEvent FindEvent(std::string_view name) {
    for (const auto& [id, bank] : banks) {
        for (const auto& [key, event] : bank->Events) {
            if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
                return {bank, &event};
        }
    }
    return {};
}

void ReportMissing(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (missing.insert(std::move(key)).second) Log::Error(Concat("No sound bank has the event \"", name, "\""));
}

PlayingSound* FindSound(Audio::PlayingId id) {
    const auto found = playing.find(id);
    return found == playing.end() ? nullptr : found->second.Sound.get();
}

void AdvanceSounds() {
    // The callbacks wait here until the sweep is over, because one that posts a sound would change
    // `playing` while it is being swept.
    std::vector<Callback<>> reports;
    std::erase_if(playing, [&](const auto& entry) {
        PlayingSound& sound = *entry.second.Sound;
        // A sound whose Advance fails is dropped like one that has ended, and its callback still
        // runs.
        if (Guarded([&] { sound.Advance(Time::RealDelta()); }) && !sound.HasEnded()) return false;
        reports.push_back(entry.second.Ended);
        return true;
    });
    for (const auto& report : reports) report();
    Voice::Tidy();
}

// Initialising this constant is what registers AdvanceSounds, at program start; the comma makes
// the value true.
const bool hooked = (Frame::On(Frame::Phase::Effects).Add(Forever(), AdvanceSounds), true);

} // namespace

DEFINE_COMPONENT(SoundEmitter);
DEFINE_COMPONENT(SoundListener);

void SoundListener::OnEnable() {
    setting.Listener = this;
}

namespace Audio {

void OpenDevice() {
    // Stopping without a fade destroys the voices before the device is changed. The entries
    // remain, so `ended` is still called in the next frame.
    StopAll();
    Voice::OpenDevice();
}

void CloseDevice() {
    StopAll();
    Voice::CloseDevice();
}

int SampleRate() {
    return Voice::SampleRate();
}

BankId LoadBank(std::string_view xml, std::string_view name) {
    const auto bank = std::make_shared<SoundBank>();
    if (!Guarded([&] { XmlBinder().Bind(XmlElement::Parse(xml, name), Reflect::TypeOf<SoundBank>(), bank.get()); }))
        return 0;
    // The bank is listed only once it has been read whole, so a faulty one leaves nothing behind
    // and uses up no id.
    banks[++lastId] = bank;
    // The set of banks has changed, so a name that is still missing deserves a new report.
    missing.clear();
    const auto isInstrument = [](const auto& entry) {
        return std::ranges::any_of(entry.second.Layers, [](const SoundLayer& layer) { return layer.Program >= 0; });
    };
    if (std::ranges::any_of(bank->Events, isInstrument)) Synthesizer::Prepare();
    return lastId;
}

void UnloadBank(BankId bank) {
    banks.erase(bank);
    missing.clear();
}

bool HasEvent(std::string_view name) {
    return FindEvent(name).Event;
}

PlayingId Post(std::string_view name, Node* emitterNode, Callback<> ended) {
    return PostMidi(name, {}, emitterNode, std::move(ended));
}

PlayingId PostMidi(std::string_view name, std::span<const MidiPost> posts, Node* emitterNode, Callback<> ended) {
    const auto [bank, event] = FindEvent(name);
    if (!event) {
        ReportMissing(name);
        return 0;
    }
    SoundEmitter* emitter = emitterNode ? emitterNode->GetOrAdd<SoundEmitter>() : nullptr;
    // This runs before the new sound exists, so an event that lists itself in `Stops` fades out
    // its earlier sounds and not the one being posted.
    for (const auto& stoppedName : event->Stops) {
        const SoundEvent* stopped = FindEvent(stoppedName).Event;
        for (const auto& [id, other] : playing) {
            if (stopped && other.Sound->Plays(*stopped, emitter)) other.Sound->Stop(event->Fade);
        }
    }
    std::unique_ptr<PlayingSound> sound;
    // When the sound cannot be built, the caller gets zero and `ended` is never called, though the
    // stops above have taken effect.
    if (!Guarded([&] { sound = std::make_unique<PlayingSound>(bank, *event, emitter, setting, posts); })) return 0;
    const PlayingId id = ++lastId;
    playing[id] = {std::move(sound), std::move(ended)};
    Posted().Raise(name);
    return id;
}

void StopMidi(std::string_view name, Node* emitterNode) {
    const SoundEvent* event = FindEvent(name).Event;
    if (!event) return ReportMissing(name);
    const SoundEmitter* emitter = emitterNode ? emitterNode->Get<SoundEmitter>() : nullptr;
    for (const auto& [id, other] : playing) {
        if (other.Sound->Plays(*event, emitter)) other.Sound->Stop(MidiStopSeconds);
    }
}

void SetSoundFont(std::string path) {
    Synthesizer::SetSoundFont(std::move(path));
}

void Stop(PlayingId id, float fadeSeconds) {
    if (PlayingSound* sound = FindSound(id)) sound->Stop(fadeSeconds);
}

void StopAll(float fadeSeconds) {
    for (const auto& [id, entry] : playing) entry.Sound->Stop(fadeSeconds);
}

bool IsPlaying(PlayingId id) {
    // A stopped sound keeps its entry until the next AdvanceSounds, so having an entry is not
    // enough.
    return FindSound(id) && !FindSound(id)->HasEnded();
}

float Duration(PlayingId id) {
    return FindSound(id) ? FindSound(id)->Duration() : 0;
}

std::optional<float> PlayedSeconds(PlayingId id) {
    return IsPlaying(id) ? FindSound(id)->PlayedSeconds() : std::nullopt;
}

float Loudness(PlayingId id) {
    return IsPlaying(id) ? FindSound(id)->Loudness() : 0;
}

void SetSwitch(Node& emitter, std::string_view group, std::string_view value) {
    emitter.GetOrAdd<SoundEmitter>()->Switches[std::string(group)] = value;
}

void SetState(std::string_view group, std::string_view value) {
    setting.States[std::string(group)] = value;
}

std::string_view State(std::string_view group) {
    const auto found = setting.States.find(group);
    // The view points into the stored text and goes stale when the group is set again.
    return found == setting.States.end() ? std::string_view() : std::string_view(found->second);
}

void SetParameter(std::string_view name, float value) {
    setting.Parameters[std::string(name)] = value;
}

std::optional<float> Parameter(std::string_view name) {
    const auto found = setting.Parameters.find(name);
    return found == setting.Parameters.end() ? std::nullopt : std::optional(found->second);
}

Event<std::string_view>& Posted() {
    static Event<std::string_view> posted;
    return posted;
}

} // namespace Audio
} // namespace Tarvish
