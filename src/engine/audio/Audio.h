// Sound: named events, defined in banks (SoundBank.h), posted on nodes. Without a device all of it runs in silence.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace Tarvish {

/// Carries a node's switches. Posting an event adds one if need be.
class SoundEmitter : public Component {
    COMPONENT(SoundEmitter, Component)
public:
    std::map<std::string, std::string, std::less<>> Switches;
};

/// The ears; the one enabled last is used.
class SoundListener : public Component {
    COMPONENT(SoundListener, Component)
    void OnEnable() override;
};

namespace Audio {

/// Zero is none.
using BankId = std::uint32_t;
using PlayingId = std::uint32_t;

/// Stays silent if there is no device.
void OpenDevice();
void CloseDevice();
int SampleRate();

/// Takes the XML text of a bank. Zero, after logging why, if it is wrong.
BankId LoadBank(std::string_view xml, std::string_view name);
/// Its sounds play out.
void UnloadBank(BankId bank);
/// Event names ignore case.
bool HasEvent(std::string_view name);

/// Zero if no loaded bank has the event, a missing asset that is logged once. `ended` is called in a later frame,
/// however it ends. A sound outlives its emitter, staying where that was, except that its loops fade out. Without an
/// emitter it sits on the listener.
PlayingId Post(std::string_view event, Node* emitter = nullptr, Callback<> ended = {});
void Stop(PlayingId sound, float fadeSeconds = 0);
/// Each fades out over the seconds given.
void StopAll(float fadeSeconds = 0);
bool IsPlaying(PlayingId sound);
/// In seconds: that of its longest layer.
float Duration(PlayingId sound);
/// How far the output device has played it, in seconds; none while no device plays it.
std::optional<float> PlayedSeconds(PlayingId sound);
/// How loud its layers are together, after all gains and distance.
float Loudness(PlayingId sound);

void SetSwitch(Node& emitter, std::string_view group, std::string_view value);
void SetState(std::string_view group, std::string_view value);
/// Empty for a group that was never set.
std::string_view State(std::string_view group);
void SetParameter(std::string_view name, float value);
/// A parameter that was never set leaves volumes alone.
std::optional<float> Parameter(std::string_view name);

/// One message of a played score: a note that starts or ends, `Offset` output frames after it was posted.
struct MidiPost {
    std::uint8_t Type = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Key = 0;
    std::uint8_t Velocity = 0;
    std::uint32_t Offset = 0;
};
constexpr std::uint8_t NoteOn = 144;
constexpr std::uint8_t NoteOff = 128;

/// Plays the notes with the instrument of an event whose layers name a program, as `Post` plays a sound. The event
/// ends when the last note has died away.
PlayingId PostMidi(std::string_view event, std::span<const MidiPost> posts, Node* emitter = nullptr,
                   Callback<> ended = {});
/// Ends, quickly but without a click, what `PostMidi` plays of that event on that emitter.
void StopMidi(std::string_view event, Node* emitter = nullptr);
/// The General MIDI sound font that instruments play; a missing one is logged once and leaves them silent.
void SetSoundFont(std::string path);

/// Raised with the name of every event that starts.
Event<std::string_view>& Posted();

} // namespace Audio
} // namespace Tarvish
