// Reads one track of music macro language, the compact text in which players pass melodies around, into timed notes.
//
//     t120 l8 o4 c d e f g4 > c4 < r2 n60
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish::MML {

enum class MMLCommandType : std::int32_t {
    Tempo,
    Length,
    Volume,
    Octave,
    OctaveDown,
    OctaveUp,
    Note,
    Rest,
    NoteNumber,
    Tie,
    Unknown
};

/// A span of time in steps of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct MMLCommand {
    MMLCommandType Type = MMLCommandType::Unknown;
    /// As written; an argument that the token lacks is empty.
    std::vector<std::string> Args;

    static MMLCommand Parse(std::string_view token);
};

struct MMLLength {
    /// The note value: 1 a whole note, 4 a quarter.
    std::int32_t Length = 4;
    bool Dotted = false;

    /// In whole notes.
    double Value() const { return (Dotted ? 1.5 : 1.0) / Length; }
    TimeSpan ToTimeSpan(double secondsPerWholeNote) const;
};

struct Note {
    /// Octave 4 holds middle C.
    std::int32_t Octave = 4;
    TimeSpan Length{};
    /// The letter, a to g in lower case.
    char16_t Type = u'c';
    bool Sharp = false;
    /// The volume command's value over 15, not limited to 1.
    float Volume = 8.0f / 15;

    /// Octave × 12 plus the semitone of the letter: 48 is middle C.
    int GetStep() const;
};

/// The language's usual bounds, which the parser itself leaves to its callers.
struct MMLSettings {
    std::int32_t MinVolume = 1;
    std::int32_t MaxVolume = 15;
    std::int32_t MaxSize = 8192;
    std::int32_t MinTempo = 32;
    std::int32_t MaxTempo = 255;
    std::int32_t MinOctave = 1;
    std::int32_t MaxOctave = 8;
};

class MMLParser {
public:
    static constexpr std::string_view MMLPatterns =
        R"([tT]\d{1,3}|[lL](16|2|4|8|1|32|64)\.?|[vV]\d+|[oO]\d|<|>|[a-gA-G](\+|#|-)?(16|2|4|8|1|32|64)?\.?|)"
        R"([rR](16|2|4|8|1|32|64)?\.?|[nN]\d+\.?|&)";
    static constexpr double Tick = 0.0078125;

    using TimedNotes = std::vector<std::pair<double, Note>>;

    /// The notes with their start in seconds, in the order written, and in `tempo` the last tempo set (120 when
    /// none is). None when a number does not fit 32 bits.
    static std::optional<TimedNotes> ToNotes(std::string_view text, int& tempo);
    static std::optional<TimedNotes> ToNotes(const std::vector<MMLCommand>& commands, int& tempo);
    /// Moves the note up, or down for a negative count, by semitones.
    static void Step(Note& note, int semitones);
};

} // namespace Tarvish::MML
