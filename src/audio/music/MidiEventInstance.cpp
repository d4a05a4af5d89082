/*
 * Turns the notes of a score into timed posts and plays one batch of them from a sound node of its
 * own. CreateMidiPostArray makes the posts and their duration; Play places the node, posts them
 * and sets FinishAt, which the owner has to watch, since nothing here ends the playback by itself.
 * Stop ends the event but keeps the node for the next Play, while DestroySoundObject gives up the
 * node as well.
 */
#include "audio/music/MidiEventInstance.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/music/Music.h"

namespace Tarvish {

MidiEventInstance::MidiEventInstance(Node* defaultParent) : _defaultParent(defaultParent) {}

bool MidiEventInstance::Play(std::string_view eventName, const std::vector<Audio::MidiPost>& posts, float duration,
                             const SoundPosition& position) {
    FinishAt = 0;
    _eventName.clear();
    // Placed before the post, so that the first note already sounds from the right spot.
    ApplyPosition(position);
    _eventName = eventName;
    FinishAt = Time::Now() + duration;
    return Audio::PostMidi(eventName, posts, &SoundObject()) != 0;
}

void MidiEventInstance::Stop() {
    // Stopping twice, or before any Play, does nothing.
    if (_eventName.empty() || !_soundObject) return;
    Audio::StopMidi(_eventName, _soundObject.Get());
    _eventName.clear();
    FinishAt = 0;
}

void MidiEventInstance::SetPosition(const SoundPosition& position) {
    ApplyPosition(position);
}

void MidiEventInstance::DestroySoundObject() {
    Stop();
    if (_soundObject) _soundObject->Destroy();
    _soundObject = nullptr;
}

Node& MidiEventInstance::SoundObject() {
    if (!_soundObject) _soundObject = Node::Create("Music", _defaultParent);
    return *_soundObject;
}

void MidiEventInstance::ApplyPosition(const SoundPosition& position) {
    Node& sound = SoundObject();
    switch (position.PositionType) {
    case SoundPosition::Type::ChaseObject:
        // Without a target the node stays where it was last.
        if (!position.Target) return;
        sound.SetParent(position.Target);
        sound.SetLocalPosition(position.Position);
        return;
    case SoundPosition::Type::Position3D:
        sound.SetParent(_defaultParent);
        sound.SetPosition(position.Position);
        return;
    case SoundPosition::Type::None: {
        Node* listener = SoundManager::ListenerObject();
        // Attached to the listener, the music moves along with it.
        sound.SetParent(listener ? listener : _defaultParent.Get());
        if (listener)
            sound.SetLocalPosition({});
        else
            sound.SetPosition({});
        return;
    }
    }
}

bool MidiEventInstance::GetStartIndexAndLength(const Logic::Music::Music& score, float startTime, int& index,
                                               int& count) {
    // Needs the notes in order of time: everything from the first match to the end is counted
    // without another look at its time.
    const auto first = std::ranges::find_if(
        score.Notes, [&](const Logic::Music::Note& note) { return score.TickToTimer(note.Tick) >= startTime; });
    if (first == score.Notes.end()) return false;
    index = static_cast<int>(first - score.Notes.begin());
    count = static_cast<int>(score.Notes.end() - first);
    return true;
}

std::optional<std::vector<Audio::MidiPost>> MidiEventInstance::CreateMidiPostArray(const Logic::Music::Music& score,
                                                                                   float startTime, float& duration) {
    duration = 0;
    int index = 0, count = 0;
    if (!GetStartIndexAndLength(score, startTime, index, count)) return std::nullopt;
    count = std::min(count, Logic::Music::Limits::LimitNoteCount);
    const float rate = static_cast<float>(Audio::SampleRate());
    std::vector<Audio::MidiPost> posts;
    posts.reserve(static_cast<std::size_t>(count));
    for (int at = index; at < index + count; ++at) {
        const Logic::Music::Note& note = score.Notes[static_cast<std::size_t>(at)];
        // Offsets are in samples: at 48000 a second, a note at 2.5 s with a start at 2 s lands on
        // 24000. A negative value must not reach the cast to unsigned, hence the floor of 0.
        const float offset = std::max(score.TickToTimer(note.Tick) - startTime, 0.0f) * rate;
        posts.push_back({.Type = note.On ? Audio::NoteOn : Audio::NoteOff,
                         .Channel = static_cast<std::uint8_t>(note.Channel & 0x0f),
                         .Key = static_cast<std::uint8_t>(std::clamp(note.Midi, 0, 127)),
                         .Velocity = static_cast<std::uint8_t>(std::clamp(note.Volume, 0.0f, 1.0f) * 127),
                         .Offset = static_cast<std::uint32_t>(offset)});
    }
    // Taken from the last post kept, so a score cut at the limit also gets the shorter duration.
    duration = static_cast<float>(posts.back().Offset) / rate;
    return posts;
}

} // namespace Tarvish
