// A score: the note events of one music sheet on a grid of ticks, with its division and tempo, and every form it
// takes: the Standard MIDI File that servers keep, the record that carries it, and the two MML dialects it is
// imported from.
#pragma once

#include "net/messages/music/Music.h"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish::Midi {
struct Sequence;
}

namespace Tarvish::Logic::Music {

/// One event of a score: a key that starts or stops sounding.
struct Note {
    int Midi = 60;
    int Tick = 0;
    /// 0 to 1; the note-offs that the game makes carry 0.
    float Volume = 0;
    int Channel = 0;
    bool On = true;

    bool operator==(const Note&) const = default;
};

/// Which score of a player's list: an own one by slot, or a shared sheet by id.
struct MusicId {
    std::optional<int> Slot;
    std::string SharedId;

    MusicId() = default;
    MusicId(int slot) : Slot(slot) {}                                // NOLINT: a slot is an id
    MusicId(std::string sharedId) : SharedId(std::move(sharedId)) {} // NOLINT: so is a sheet's

    bool IsEqual(const MusicId& other) const;
};

/// What the editor and imports allow a score to hold.
namespace Limits {
constexpr int NoteMin = 21;
constexpr int NoteMax = 108;
constexpr int LimitNoteCount = 6000;
constexpr float LimitDuration = 300;
} // namespace Limits

class Music {
public:
    static constexpr int DefaultDivision = 192;
    static constexpr int DefaultTempo = 750'000;

    MusicId Id;
    std::string Name;
    /// In the order of their ticks.
    std::vector<Note> Notes;
    /// Ticks per quarter note.
    int Division = DefaultDivision;
    /// Microseconds per quarter note.
    int Tempo = DefaultTempo;

    float TickToTimer(int tick) const;
    int TimerToTick(float seconds) const;
    /// Where the score ends: its last event, and a beat more when that starts a note.
    int GetLastTick() const;

    std::string ToBytes() const;
    Messages::Music ToMessage() const;

    /// None when the data is no Standard MIDI File, or unpacks to more than one may be.
    static std::optional<Music> Create(const Messages::Music& record);
    /// `programs`, when given, gets the first program of each channel that sounds; a sounding channel that changes
    /// none has an entry without one.
    static std::optional<Music> Create(const Midi::Sequence& sequence,
                                       std::map<int, std::optional<int>>* programs = nullptr);
    /// Text that begins "MML@", its tracks parted by commas.
    static std::optional<Music> CreateFromCorvaneMML(std::string_view text);
    /// An XML document whose element "quellis" holds a track in each child.
    static std::optional<Music> CreateFromQuellisMML(std::string_view text);
    static std::optional<Music> CreateFromMML(const std::vector<std::string>& tracks);
};

using ListedMusic = std::pair<MusicId, Messages::Music>;

/// Orders a list of sheets: by name, then shared ones first by id, then own ones by slot.
int CompareMusic(const ListedMusic& left, const ListedMusic& right);

/// Whether a kept sheet reads as a score with a note to play: one without is neither played nor shared.
bool HasNotes(const Messages::Music& record);

/// A player's scores as the server lists them.
namespace MusicsExtension {
std::vector<ListedMusic> GetSharedMusics(const Messages::Musics& musics);
std::vector<ListedMusic> GetMyMusics(const Messages::Musics& musics);
/// The shared ones first.
std::vector<ListedMusic> GetAllMusics(const Messages::Musics& musics);
int GetTotalMusicCount(const Messages::Musics& musics);
} // namespace MusicsExtension

} // namespace Tarvish::Logic::Music
