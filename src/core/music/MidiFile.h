// A Standard MIDI File: tracks of timed events, read from bytes of any origin and written back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Midi {

struct Event {
    /// Ticks from the start of its track.
    std::uint32_t Tick = 0;
    /// 0x80 to 0xEF a channel message, 0xF0 and 0xF7 system exclusive, 0xFF a meta event.
    std::uint8_t Status = 0;
    std::uint8_t Data1 = 0;
    std::uint8_t Data2 = 0;
    std::uint8_t MetaType = 0;
    /// The bytes of a meta or system exclusive event.
    std::string Data;

    bool IsChannelMessage() const { return Status >= 0x80 && Status < 0xF0; }
    int Command() const { return Status & 0xF0; }
    int Channel() const { return Status & 0x0F; }
};

struct Track {
    /// In the order of their ticks.
    std::vector<Event> Events;
};

struct Sequence {
    int Format = 1;
    /// Ticks per quarter note.
    int Division = 0;
    std::vector<Track> Tracks;
};

constexpr int NoteOn = 0x90;
constexpr int NoteOff = 0x80;
constexpr int ProgramChange = 0xC0;
constexpr std::uint8_t Meta = 0xFF;
constexpr std::uint8_t MetaTempo = 0x51;
constexpr std::uint8_t MetaEndOfTrack = 0x2F;

/// What is read of a file from outside, at most.
constexpr std::size_t MaxFileBytes = 4 << 20;
constexpr std::size_t MaxTracks = 64;
constexpr std::size_t MaxEvents = 500'000;

/// None for bytes that are no Standard MIDI File, count ticks in time code, or pass the bounds above.
std::optional<Sequence> Read(std::string_view bytes);
/// Each track's events in their order, with running status, and an end of track one tick after its last event.
std::string Write(const Sequence& sequence);

/// The tempo meta event, in microseconds per quarter note; only the low 24 bits fit.
Event Tempo(std::uint32_t tick, std::uint32_t microseconds);
/// Microseconds per quarter note, or none for an event that is no tempo.
std::optional<std::uint32_t> TempoOf(const Event& event);

} // namespace Tarvish::Midi
