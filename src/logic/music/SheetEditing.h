// The edits that the sheet editor makes to a score's list of events: notes begun and finished at the cursor, notes
// moved and resized, and what sounds at a tick. Positions are whole terms of the sheet's grid, and a note lasts at
// least one term and at most one beat.
#pragma once

#include "logic/music/Music.h"

#include <map>
#include <optional>
#include <vector>

namespace Tarvish::Logic::Music::SheetEditing {

/// Sixteen terms make one beat.
constexpr int TermCountPerGroup = 16;

/// Ticks of one term; at least one, so that a file of a coarse division still has a grid.
int TickCountPerTerm(const Music& music);
/// The nearest multiple of `step`; a tick exactly halfway goes to the even multiple.
int SnapNearest(int tick, int step);
/// The next multiple of `step` at or after the tick.
int SnapUp(int tick, int step);

/// The On entries sounding at the tick, by pitch. An Off entry exactly at the tick keeps its note.
std::map<int, Note> SoundingAt(const Music& music, int tick);

/// What a new On entry does where its pitch still sounds.
enum class DuplicatedNoteProcess { Noting = 0, Replace = 1, Select = 2 };

/// What happened to the list, for the sheet's bars.
struct Edit {
    /// The entries taken out, in the order they went.
    std::vector<Note> Removed;
    /// Placed at the end of the list: the running time changes.
    bool Appended = false;
    /// With `Select`, the sounding note chosen in place of a new one.
    std::optional<Note> Selected;
    /// Nothing was put in.
    bool Skipped = false;
};

/// Puts an On entry at the next term at or after its tick (which it is given).
Edit BeginNote(Music& music, Note& note, DuplicatedNoteProcess process);
/// The end of a held note at `off`'s tick, kept between one term and one beat after `on` (`off` gets the tick that
/// stands); later Off entries of the pitch that it passes and whatever of its pitch it covers go.
Edit FinishNote(Music& music, const Note& on, Note& off);
/// A committed change of a note's extent; -1 as a tick stands for none, both -1 delete the note.
Edit ChangeNoteTick(Music& music, Note begin, int beginTick, Note end, int endTick);

/// The note's Off entry within one beat, or the one assumed a beat after it.
Note EndOf(const Music& music, const Note& on);
/// How early the note may start: the end of the previous note of its pitch, or -1.
int MinTickOf(const Music& music, const Note& on);
/// How late it may end: the start of the next note of its pitch, or -1.
int MaxTickOf(const Music& music, const Note& end);

/// What an import keeps of a piece: all of it, or the part before a cut.
enum class Fit { Whole, TooLong, TooMany };
/// Moves every entry to channel 0 and keeps what ends two beats before the longest a sheet may last, and no more
/// entries than a sheet may hold.
Fit FitToSheet(Music& music);

/// The notes of the list as bars: each On entry with its length in ticks.
std::vector<std::pair<Note, int>> PairNotes(const Music& music);

} // namespace Tarvish::Logic::Music::SheetEditing
