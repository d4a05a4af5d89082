/*
 * Turns music text into notes with start times in three stages. The text is cut into tokens by one
 * pattern, MMLCommand::Parse splits each token into a type and string arguments, and a Performance
 * runs the commands in order. The Performance carries tempo, default length, volume, octave and
 * position from command to command, so the order of commands decides how each note sounds. Pitch
 * changes go through MMLParser::Step, which keeps letter, sharp and octave consistent.
 */
#include "logic/music/MmlParser.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <re2/re2.h>

namespace Tarvish::MML {
namespace {

constexpr int DefaultTempo = 120;
constexpr int DefaultVolume = 8;
constexpr float VolumeScale = 15;
constexpr int SemitonesPerOctave = 12;
/// A quarter note is a beat.
constexpr double BeatsPerWholeNote = 4;

struct Letter {
    char16_t Type;
    bool Sharp;
};
// The index is the semitone within the octave, which is how Step looks letters up. Black keys are
// spelled as sharps, so a flat comes out as the sharp of the letter below: d flat becomes c sharp.
constexpr std::array<Letter, SemitonesPerOctave> Scale = {{{u'c', false},
                                                           {u'c', true},
                                                           {u'd', false},
                                                           {u'd', true},
                                                           {u'e', false},
                                                           {u'f', false},
                                                           {u'f', true},
                                                           {u'g', false},
                                                           {u'g', true},
                                                           {u'a', false},
                                                           {u'a', true},
                                                           {u'b', false}}};

/// The semitone of a letter within its octave; none for a letter that names no note.
std::optional<int> SemitoneOf(char16_t type) {
    switch (type) {
    case u'c': return 0;
    case u'd': return 2;
    case u'e': return 4;
    case u'f': return 5;
    case u'g': return 7;
    case u'a': return 9;
    case u'b': return 11;
    default: return std::nullopt;
    }
}

// A semitone above e or b is another letter, f or c, so a sharp on either is not counted.
bool CanBeSharp(char16_t type) {
    return type != u'e' && type != u'b';
}

// Gives the leftmost match, or an empty string when there is none, which the commands read as an
// argument not written.
std::string FirstMatch(std::string_view token, const RE2& pattern) {
    re2::StringPiece found;
    return RE2::PartialMatch(token, pattern, &found) ? std::string(found) : std::string();
}

// Compiles each pattern once. The added parentheses form the group that the callers capture the
// match from, and the returned reference stays valid while the map grows, since each RE2 is held
// by pointer.
const RE2& Pattern(std::string_view text) {
    static std::map<std::string, std::unique_ptr<RE2>, std::less<>> compiled;
    auto known = compiled.find(text);
    if (known == compiled.end())
        known = compiled.emplace(std::string(text), std::make_unique<RE2>("(" + std::string(text) + ")")).first;
    return *known->second;
}

// The whole string must be a number that fits 32 bits; an empty string, trailing characters or an
// overflow give none.
std::optional<std::int32_t> Number(const std::string& digits) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Good for one run: Run moves the notes out, and position, octave and the rest are not set back.
// ToNotes builds a new one for each call.
class Performance {
public:
    std::optional<MMLParser::TimedNotes> Run(const std::vector<MMLCommand>& commands, int& tempo) {
        for (const MMLCommand& command : commands) {
            double advance = 0;
            // One failed command discards the whole track, and `tempo` is then left untouched.
            if (!Apply(command, advance)) return std::nullopt;
            // The length is added after the command has run, so a note's start does not include
            // its own length.
            _wholeNotes += advance;
        }
        tempo = _tempo;
        return std::move(_notes);
    }

private:
    bool Apply(const MMLCommand& command, double& advance) {
        // Commands may come from a caller with fewer arguments than Parse supplies; a missing one
        // reads as empty.
        const auto arg = [&](std::size_t index) { return index < command.Args.size() ? command.Args[index] : ""; };
        switch (command.Type) {
        case MMLCommandType::Tempo: {
            const auto tempo = Number(arg(0));
            // A tempo of nothing would stop time and put every later note at no finite moment.
            if (tempo && *tempo > 0) {
                _tempo = *tempo;
                // At tempo 120 there are 30 whole notes a minute, so one lasts 2 seconds.
                _secondsPerWholeNote = 60 / (*tempo / BeatsPerWholeNote);
            }
            return true;
        }
        case MMLCommandType::Length: _default = {Number(arg(0)).value_or(_default.Length), arg(1) == "."}; return true;
        case MMLCommandType::Volume: return Set(_volume, arg(0));
        case MMLCommandType::Octave: return Set(_octave, arg(0));
        case MMLCommandType::OctaveDown: --_octave; return true;
        case MMLCommandType::OctaveUp: ++_octave; return true;
        case MMLCommandType::Note: {
            const MMLLength length = GetLength(arg(2), arg(3));
            Append(GetNoteNormal(arg(0), arg(1), length), length, advance);
            return true;
        }
        case MMLCommandType::NoteNumber: {
            const auto number = Number(arg(0));
            if (!number) return false;
            // A numbered note cannot state a length, only a dot, so "n60." under l8 is a dotted
            // eighth.
            const MMLLength length{_default.Length, arg(1) == "." || _default.Dotted};
            Note note = GetNoteNumber(*number);
            note.Length = length.ToTimeSpan(_secondsPerWholeNote);
            note.Volume = static_cast<float>(_volume) / VolumeScale;
            Append(note, length, advance);
            return true;
        }
        // A rest moves the position on without adding a note.
        case MMLCommandType::Rest: advance = GetLength(arg(0), arg(1)).Value(); return true;
        case MMLCommandType::Tie:
        case MMLCommandType::Unknown: return true;
        }
        return true;
    }

    static bool Set(std::int32_t& value, const std::string& digits) {
        const auto number = Number(digits);
        if (number) value = *number;
        return number.has_value();
    }

    MMLLength GetLength(const std::string& value, const std::string& dot) const {
        // A written length ignores the default's dot. After "l8.", a plain "c" lasts 1.5/8 of a
        // whole note, but "c4" lasts exactly a quarter.
        if (!value.empty()) return {Number(value).value_or(_default.Length), dot == "."};
        return {_default.Length, dot == "." || _default.Dotted};
    }

    Note GetNoteNormal(const std::string& letter, const std::string& accidental, const MMLLength& length) const {
        Note note{.Octave = _octave,
                  .Length = length.ToTimeSpan(_secondsPerWholeNote),
                  .Type = static_cast<char16_t>(std::tolower(letter.empty() ? 'c' : letter[0])),
                  .Volume = static_cast<float>(_volume) / VolumeScale};
        // Going through Step carries accidentals across letters and octaves: "b+" in octave 4
        // becomes c in octave 5, and "c-" becomes b in octave 3.
        if (accidental == "+" || accidental == "#") MMLParser::Step(note, 1);
        if (accidental == "-") MMLParser::Step(note, -1);
        return note;
    }

    // Chooses octave and letter so that GetStep returns `number` again. For 60, `below` is 48 and
    // `octaves` 4, giving c in octave 5; for 5, `below` is -7, and Step goes down from c in octave
    // 1 to f in octave 0.
    Note GetNoteNumber(std::int32_t number) const {
        const std::int64_t below = static_cast<std::int64_t>(number) - SemitonesPerOctave;
        const std::int64_t octaves = below / SemitonesPerOctave;
        Note note{.Octave = static_cast<std::int32_t>(octaves + 1), .Type = u'c'};
        const bool low = number >= 1 && number <= 23;
        MMLParser::Step(note, static_cast<int>(low ? below : below - octaves * SemitonesPerOctave));
        return note;
    }

    void Append(const Note& note, const MMLLength& length, double& advance) {
        _notes.emplace_back(_secondsPerWholeNote * _wholeNotes, note);
        advance = length.Value();
    }

    int _tempo = DefaultTempo;
    double _secondsPerWholeNote = 60 / (DefaultTempo / BeatsPerWholeNote);
    MMLLength _default;
    std::int32_t _volume = DefaultVolume;
    std::int32_t _octave = 4;
    double _wholeNotes = 0;
    MMLParser::TimedNotes _notes;
};

} // namespace

TimeSpan MMLLength::ToTimeSpan(double secondsPerWholeNote) const {
    // Fractions of a step are cut off. An eighth at tempo 120 is 0.125 × 2 seconds, or 2,500,000
    // steps.
    return TimeSpan(static_cast<std::int64_t>(Value() * secondsPerWholeNote * TimeSpan::period::den));
}

int Note::GetStep() const {
    // A letter that names no note counts as c.
    const int semitone = SemitoneOf(Type).value_or(0);
    return Octave * SemitonesPerOctave + semitone + (Sharp && CanBeSharp(Type) ? 1 : 0);
}

MMLCommand MMLCommand::Parse(std::string_view token) {
    // The first alternative that fits wins, so 16 must stand before 1, or "c16" would be read as a
    // whole note.
    static const std::string Value = "16|2|4|8|1|32|64";
    const auto first = [&](std::string_view pattern) { return FirstMatch(token, Pattern(pattern)); };
    // Upper and lower case select the same command.
    const char head = token.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(token[0])));
    switch (head) {
    case 't': return {MMLCommandType::Tempo, {first(R"(\d{1,3})")}};
    case 'l': return {MMLCommandType::Length, {first(Value), first(R"(\.)")}};
    case 'v': return {MMLCommandType::Volume, {first(R"(\d+)")}};
    case 'o': return {MMLCommandType::Octave, {first(R"(\d)")}};
    case '<': return {MMLCommandType::OctaveDown, {}};
    case '>': return {MMLCommandType::OctaveUp, {}};
    case 'a':
    case 'b':
    case 'c':
    case 'd':
    case 'e':
    case 'f':
    // Performance reads the arguments by position, so absent ones keep their place: "c#16." gives
    // "c", "#", "16", "." and "c4" gives "c", "", "4", "".
    case 'g': return {MMLCommandType::Note, {first("[a-gA-G]"), first(R"(\+|#|-)"), first(Value), first(R"(\.)")}};
    case 'r': return {MMLCommandType::Rest, {first(Value), first(R"(\.)")}};
    case 'n': return {MMLCommandType::NoteNumber, {first(R"(\d+)"), first(R"(\.)")}};
    case '&': return {MMLCommandType::Tie, {}};
    default: return {MMLCommandType::Unknown, {std::string(token)}};
    }
}

std::optional<MMLParser::TimedNotes> MMLParser::ToNotes(std::string_view text, int& tempo) {
    std::string joined;
    for (const char letter : text) {
        // Line breaks are removed before matching, so a token split over two lines is read whole.
        if (letter != '\n' && letter != '\r') joined += letter;
    }
    std::vector<MMLCommand> commands;
    re2::StringPiece rest(joined);
    re2::StringPiece token;
    // Text that fits no command, such as spaces, is skipped on the way to the next match. Text
    // without any command gives an empty list, not none.
    while (RE2::FindAndConsume(&rest, Pattern(MMLPatterns), &token)) {
        if (token.empty()) break; // The pattern matches nothing empty; this guards the loop all the same.
        commands.push_back(MMLCommand::Parse(token));
    }
    return ToNotes(commands, tempo);
}

std::optional<MMLParser::TimedNotes> MMLParser::ToNotes(const std::vector<MMLCommand>& commands, int& tempo) {
    return Performance().Run(commands, tempo);
}

void MMLParser::Step(Note& note, int semitones) {
    const auto semitone = SemitoneOf(note.Type);
    if (!semitone) return;
    const int from = *semitone + (note.Sharp && CanBeSharp(note.Type) ? 1 : 0);
    const int to = from + semitones;
    // Rounds towards the lower octave, because plain division would turn -1 into 0 and leave a
    // negative index into `Scale`. For -1 it gives octave -1 and index 11, b; for -12, octave -1
    // and index 0, c.
    const int octaves = to >= 0 ? to / SemitonesPerOctave : -((-to + SemitonesPerOctave - 1) / SemitonesPerOctave);
    const Letter& letter = Scale[static_cast<std::size_t>(to - octaves * SemitonesPerOctave)];
    note.Octave += octaves;
    note.Type = letter.Type;
    note.Sharp = letter.Sharp;
}

} // namespace Tarvish::MML
