/*
 * Edits the note list of a Music in place; its searches stop early and so need the list in tick
 * order. Entries leave through TakeAt and enter through InsertAt, which record the change in the
 * Edit that the caller gets back. BeginNote puts in an On entry and FinishNote later its Off;
 * ChangeNoteTick moves or deletes such a pair, while EndOf, MinTickOf and MaxTickOf give its end
 * and its bounds. FitToSheet and PairNotes go over the whole list.
 */
#include "logic/music/SheetEditing.h"

#include <cmath>

namespace Tarvish::Logic::Music::SheetEditing {
namespace {

using Index = std::ptrdiff_t;
// Also means "not found" in the searches below, so it has to be ruled out before an index is used.
constexpr Index Append = -1;

bool SameEvent(const Note& a, const Note& b) {
    return a.Midi == b.Midi && a.Tick == b.Tick && a.On == b.On;
}

// Every entry behind the index moves down by one, so callers must correct the indices they still
// hold.
Note TakeAt(Music& music, Index index, Edit& edit) {
    const Note taken = music.Notes[static_cast<std::size_t>(index)];
    music.Notes.erase(music.Notes.begin() + index);
    edit.Removed.push_back(taken);
    return taken;
}

void InsertAt(Music& music, Index index, const Note& note, Edit& edit) {
    if (index == Append || index >= static_cast<Index>(music.Notes.size())) {
        music.Notes.push_back(note);
        edit.Appended = true;
    } else {
        music.Notes.insert(music.Notes.begin() + index, note);
    }
}

/// Where an On entry goes: after every earlier event, and among those of its tick right after an Off entry of its
/// pitch, so that a note that ends there comes first.
Index OnInsertionIndex(const Music& music, const Note& note) {
    // With Off 60 at tick 24, On 64 at 24 and On 67 at 36, a new On at 24 goes to index 1 for
    // pitch 60 and to index 2 for pitch 62.
    Index firstOffAtTick = Append;
    for (Index i = 0; i < static_cast<Index>(music.Notes.size()); ++i) {
        const Note& event = music.Notes[static_cast<std::size_t>(i)];
        if (event.Tick > note.Tick) return firstOffAtTick != Append ? firstOffAtTick : i;
        if (event.Tick == note.Tick && !event.On && event.Midi == note.Midi && firstOffAtTick == Append)
            firstOffAtTick = i + 1;
    }
    return firstOffAtTick;
}

} // namespace

// A division of 192 gives terms of 12 ticks, 120 gives 7 as the half is dropped, and anything
// below 16 gives 1.
int TickCountPerTerm(const Music& music) {
    return std::max(1, music.Division / TermCountPerGroup);
}

// With a step of 12, ticks 18 and 30 both become 24, since 1.5 and 2.5 both round to 2.
int SnapNearest(int tick, int step) {
    const double terms = std::nearbyint(static_cast<double>(tick) / step); // rounds half to even
    return static_cast<int>(terms) * step;
}

int SnapUp(int tick, int step) {
    return static_cast<int>(std::ceil(static_cast<double>(tick) / step)) * step;
}

std::map<int, Note> SoundingAt(const Music& music, int tick) {
    std::map<int, Note> sounding;
    for (const Note& event : music.Notes) {
        if (event.Tick > tick) break;
        // An On entry more than a beat old counts as ended even without an Off, since no note
        // lasts longer. One exactly a beat old still counts.
        if (event.Tick < tick - music.Division) continue;
        if (event.On)
            sounding[event.Midi] = event;
        else if (event.Tick < tick)
            sounding.erase(event.Midi);
    }
    return sounding;
}

Edit BeginNote(Music& music, Note& note, DuplicatedNoteProcess process) {
    Edit edit;
    note.Tick = SnapUp(note.Tick, TickCountPerTerm(music));
    Index insertion = OnInsertionIndex(music, note);
    Index previous = Append;
    Index next = Append;
    for (Index i = 0; i < static_cast<Index>(music.Notes.size()); ++i) {
        const Note& event = music.Notes[static_cast<std::size_t>(i)];
        if (event.Tick > note.Tick + music.Division) break;
        if (event.Midi != note.Midi) continue;
        if (event.Tick <= note.Tick) {
            previous = i;
        } else {
            next = i;
            break;
        }
    }
    if (previous != Append) {
        const Note& sounding = music.Notes[static_cast<std::size_t>(previous)];
        if (sounding.On && sounding.Tick > note.Tick - music.Division) {
            if (process == DuplicatedNoteProcess::Noting) {
                edit.Skipped = true;
                return edit;
            }
            if (process == DuplicatedNoteProcess::Select) {
                edit.Selected = sounding;
                edit.Skipped = true;
                return edit;
            }
            // The later entry goes first, so that the index of the earlier one still holds. It
            // lies at or behind the insertion place, which therefore shifts only for the entry
            // taken next.
            if (next != Append && !music.Notes[static_cast<std::size_t>(next)].On) TakeAt(music, next, edit);
            TakeAt(music, previous, edit);
            if (insertion != Append) --insertion;
        }
    }
    InsertAt(music, insertion, note, edit);
    return edit;
}

Edit FinishNote(Music& music, const Note& on, Note& off) {
    Edit edit;
    const int term = TickCountPerTerm(music);
    // With a term of 12, a division of 192 and an On at 48, an Off at 50 snaps to 48 and is moved
    // on to 60, while one at 300 is pulled back to 240.
    int end = SnapNearest(off.Tick, term);
    // A note is at least one term, also when the key went up before the term that it was put on.
    if (end <= on.Tick) end = on.Tick + term;
    if (end - music.Division >= on.Tick) end = on.Tick + music.Division;
    off.Tick = end;

    Index insertion = Append;
    for (Index i = 0; i < static_cast<Index>(music.Notes.size()); ++i) {
        const Note& event = music.Notes[static_cast<std::size_t>(i)];
        // Set before anything is taken out: the entry removed below stands at this index or behind
        // it, so the index stays good.
        if (insertion == Append && event.Tick >= end) insertion = i;
        if (event.Midi == off.Midi && event.Tick > end) {
            if (!event.On) TakeAt(music, i, edit);
            break;
        }
        if (event.Tick > end + music.Division) break;
    }
    InsertAt(music, insertion, off, edit);

    const auto own = std::ranges::find_if(music.Notes, [&](const Note& event) { return SameEvent(event, on); });
    if (own == music.Notes.end()) return edit;
    const Index onIndex = own - music.Notes.begin();
    Index offIndex = insertion == Append ? static_cast<Index>(music.Notes.size()) - 1 : insertion;
    // Runs backwards, so that taking an entry out does not shift those still to be looked at.
    for (Index i = offIndex - 1; i > onIndex; --i) {
        if (music.Notes[static_cast<std::size_t>(i)].Midi == off.Midi) TakeAt(music, i, edit);
    }
    return edit;
}

Edit ChangeNoteTick(Music& music, Note begin, int beginTick, Note end, int endTick) {
    Edit edit;
    const auto find = [&](const Note& wanted) -> Index {
        const auto found =
            std::ranges::find_if(music.Notes, [&](const Note& event) { return SameEvent(event, wanted); });
        return found == music.Notes.end() ? Append : found - music.Notes.begin();
    };
    // Both entries go before either is put back, and the new places are searched only afterwards,
    // so no index is out of date.
    if (const Index at = find(end); at != Append) TakeAt(music, at, edit);
    if (const Index at = find(begin); at != Append) TakeAt(music, at, edit);
    if (beginTick != -1) {
        begin.Tick = beginTick;
        InsertAt(music, OnInsertionIndex(music, begin), begin, edit);
    }
    if (endTick != -1) {
        end.Tick = endTick;
        const auto at = std::ranges::find_if(music.Notes, [&](const Note& event) { return event.Tick >= endTick; });
        InsertAt(music, at == music.Notes.end() ? Append : at - music.Notes.begin(), end, edit);
    }
    edit.Skipped = edit.Removed.empty() && beginTick == -1 && endTick == -1;
    return edit;
}

// Going from the back, each match replaces the one before, which leaves the earliest Off after the
// note. With an On at 48 and a division of 192, an Off at 96 is returned, but a lone one at 300
// gives an assumed end at 240 that is not in the list.
Note EndOf(const Music& music, const Note& on) {
    const Note* nearest = nullptr;
    for (auto event = music.Notes.rbegin(); event != music.Notes.rend() && event->Tick > on.Tick; ++event) {
        if (!event->On && event->Midi == on.Midi) nearest = &*event;
    }
    if (nearest && nearest->Tick <= on.Tick + music.Division) return *nearest;
    return {.Midi = on.Midi, .Tick = on.Tick + music.Division, .Volume = 0, .Channel = 0, .On = false};
}

int MinTickOf(const Music& music, const Note& on) {
    const Note* last = nullptr;
    for (const Note& event : music.Notes) {
        if (event.Tick > on.Tick) break;
        if (event.Midi != on.Midi) continue;
        if (event.Tick == on.Tick && event.On == on.On) break;
        last = &event;
    }
    if (!last) return -1;
    // An On entry found here has no Off before the note, so it is taken to last a full beat.
    return last->On ? last->Tick + music.Division : last->Tick;
}

int MaxTickOf(const Music& music, const Note& end) {
    const Note* last = nullptr;
    for (auto event = music.Notes.rbegin(); event != music.Notes.rend() && event->Tick >= end.Tick; ++event) {
        if (event->Midi != end.Midi) continue;
        if (event->Tick == end.Tick && event->On == end.On) break;
        last = &*event;
    }
    return last ? last->Tick : -1;
}

Fit FitToSheet(Music& music) {
    // At a division of 192 and a tempo of 750,000 a beat is 0.75 seconds, so the cut falls at
    // 298.5 seconds.
    const float endLimit = Limits::LimitDuration - 2 * music.TickToTimer(music.Division);
    Fit fit = Fit::Whole;
    std::vector<Note> kept;
    kept.reserve(std::min<std::size_t>(music.Notes.size(), Limits::LimitNoteCount));
    for (std::size_t i = 0; i < music.Notes.size(); ++i) {
        Note note = music.Notes[i];
        if (music.TickToTimer(note.Tick) >= endLimit) {
            fit = Fit::TooLong;
            break;
        }
        note.Channel = 0;
        kept.push_back(note);
        // A list of exactly LimitNoteCount entries is still whole; only a further one makes it too
        // many.
        if (static_cast<int>(kept.size()) == Limits::LimitNoteCount && i + 1 < music.Notes.size()) {
            fit = Fit::TooMany;
            break;
        }
    }
    music.Notes = std::move(kept);
    return fit;
}

// Bars come out in the order in which their notes close. A second On of an open pitch closes the
// first where it starts, an Off without an On is passed over, and notes still open at the end get
// one beat each, by rising pitch.
std::vector<std::pair<Note, int>> PairNotes(const Music& music) {
    std::vector<std::pair<Note, int>> bars;
    std::map<int, Note> open;
    for (const Note& event : music.Notes) {
        const auto found = open.find(event.Midi);
        if (event.On) {
            if (found != open.end()) bars.emplace_back(found->second, event.Tick - found->second.Tick);
            open[event.Midi] = event;
        } else if (found != open.end()) {
            bars.emplace_back(found->second, event.Tick - found->second.Tick);
            open.erase(found);
        }
    }
    for (const auto& [pitch, on] : open) bars.emplace_back(on, music.Division);
    return bars;
}

} // namespace Tarvish::Logic::Music::SheetEditing
