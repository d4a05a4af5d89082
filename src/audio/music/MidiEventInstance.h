// One playback of player-made music: the notes of a score or a key, posted at once with their offsets on an
// instrument's sound event, from a sound object that stays where the music is heard from.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/audio/Audio.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Node;
namespace Logic::Music {
class Music;
}

class MidiEventInstance {
public:
    explicit MidiEventInstance(Node* defaultParent);

    /// True when the instrument took the notes.
    bool Play(std::string_view eventName, const std::vector<Audio::MidiPost>& posts, float duration,
              const SoundPosition& position);
    void Stop();
    void SetPosition(const SoundPosition& position);
    void DestroySoundObject();

    /// The engine time at which the notes end; 0 when nothing plays.
    double FinishAt = 0;

    /// The notes of the score from `startTime` on, at most as many as a score may hold, and in `duration` the
    /// seconds up to the last. None when no note lies there.
    static std::optional<std::vector<Audio::MidiPost>> CreateMidiPostArray(const Logic::Music::Music& score,
                                                                           float startTime, float& duration);
    /// The first entry not before `startTime`, and how many follow it with itself.
    static bool GetStartIndexAndLength(const Logic::Music::Music& score, float startTime, int& index, int& count);

private:
    Node& SoundObject();
    void ApplyPosition(const SoundPosition& position);

    Ref<Node> _defaultParent;
    /// The event that plays; empty when none.
    std::string _eventName;
    Ref<Node> _soundObject;
};

} // namespace Tarvish
