#include "logic/music/SheetEditing.h"

#include <gmock/gmock.h>

namespace Tarvish::Logic::Music::SheetEditing {
namespace {

using testing::ElementsAre;

constexpr int Term = 12; // Of the default division of 192.

Note On(int midi, int tick) {
    return {midi, tick, 1, 0, true};
}
Note Off(int midi, int tick) {
    return {midi, tick, 0, 0, false};
}

/// Records a key held from one tick to another, as the editor does.
void Record(Music& music, int midi, int from, int to, DuplicatedNoteProcess process = DuplicatedNoteProcess::Replace) {
    Note on = On(midi, from);
    BeginNote(music, on, process);
    Note off = Off(midi, to);
    FinishNote(music, on, off);
}

TEST(SheetEditing, SnapsToTermsWithHalvesToTheEvenOne) {
    EXPECT_EQ(SnapNearest(6, Term), 0);
    EXPECT_EQ(SnapNearest(18, Term), 24);
    EXPECT_EQ(SnapNearest(7, Term), 12);
    EXPECT_EQ(SnapUp(1, Term), 12);
    EXPECT_EQ(SnapUp(12, Term), 12);
}

TEST(SheetEditing, AFileOfACoarseDivisionStillHasAGrid) {
    Music music;
    music.Division = 8;
    EXPECT_EQ(TickCountPerTerm(music), 1);
    Record(music, 60, 0, 3);
    EXPECT_THAT(music.Notes, ElementsAre(On(60, 0), Off(60, 3)));
}

TEST(SheetEditing, NotesLastBetweenATermAndABeat) {
    Music music;
    // Pressed and released within the term it was put on.
    Record(music, 60, 5, 8);
    // Held past a beat.
    Record(music, 64, 0, 500);
    EXPECT_THAT(music.Notes, ElementsAre(On(64, 0), On(60, 12), Off(60, 24), Off(64, 192)));
}

TEST(SheetEditing, ATapWhereThePitchSoundsSelectsItAndRecordingOverReplacesIt) {
    Music music;
    Record(music, 60, 0, 96);
    Note tap = On(60, 48);
    const Edit selected = BeginNote(music, tap, DuplicatedNoteProcess::Select);
    ASSERT_TRUE(selected.Selected);
    EXPECT_EQ(*selected.Selected, On(60, 0));
    EXPECT_EQ(music.Notes.size(), 2u);

    Note again = On(60, 48);
    const Edit replaced = BeginNote(music, again, DuplicatedNoteProcess::Replace);
    EXPECT_THAT(replaced.Removed, ElementsAre(Off(60, 96), On(60, 0)));
    EXPECT_THAT(music.Notes, ElementsAre(On(60, 48)));
}

TEST(SheetEditing, ANoteRecordedOverItsPitchSwallowsWhatItCovers) {
    Music music;
    Record(music, 62, 48, 60);
    Record(music, 60, 60, 72);
    Record(music, 62, 0, 96);
    EXPECT_THAT(music.Notes, ElementsAre(On(62, 0), On(60, 60), Off(60, 72), Off(62, 96)));
}

TEST(SheetEditing, WhatSoundsAtATickKeepsANoteThatEndsThere) {
    Music music;
    music.Notes = {On(60, 0), On(64, 0), Off(64, 48), Off(60, 96), On(67, 96)};
    EXPECT_THAT(SoundingAt(music, 48), ElementsAre(testing::Pair(60, On(60, 0)), testing::Pair(64, On(64, 0))));
    EXPECT_THAT(SoundingAt(music, 96), ElementsAre(testing::Pair(60, On(60, 0)), testing::Pair(67, On(67, 96))));
    EXPECT_TRUE(SoundingAt(music, 400).empty());
}

TEST(SheetEditing, ChangingANoteMovesDeletesOrLeavesItABeatLong) {
    Music music;
    music.Notes = {On(60, 0), Off(60, 48)};
    ChangeNoteTick(music, On(60, 0), 24, Off(60, 48), 72);
    EXPECT_THAT(music.Notes, ElementsAre(On(60, 24), Off(60, 72)));
    ChangeNoteTick(music, On(60, 24), 24, Off(60, 72), -1);
    EXPECT_THAT(music.Notes, ElementsAre(On(60, 24)));
    EXPECT_EQ(EndOf(music, On(60, 24)), Off(60, 24 + 192));
    const Edit deleted = ChangeNoteTick(music, On(60, 24), -1, Off(60, 216), -1);
    EXPECT_TRUE(music.Notes.empty());
    EXPECT_FALSE(deleted.Skipped);
}

TEST(SheetEditing, ANoteIsBoundedByItsNeighboursOfThePitch) {
    Music music;
    music.Notes = {On(60, 0), Off(60, 24), On(62, 30), On(60, 48), Off(60, 72), On(60, 72), Off(60, 96)};
    EXPECT_EQ(MinTickOf(music, On(60, 48)), 24);
    EXPECT_EQ(MaxTickOf(music, Off(60, 72)), 72);
    EXPECT_EQ(MinTickOf(music, On(60, 0)), -1);
    EXPECT_EQ(MaxTickOf(music, Off(60, 96)), -1);
    // An earlier note without an end counts as a beat long.
    music.Notes = {On(60, 0), On(60, 240)};
    EXPECT_EQ(MinTickOf(music, On(60, 240)), 192);
}

TEST(SheetEditing, PairsEventsIntoBars) {
    Music music;
    music.Notes = {On(60, 0), On(60, 24), Off(60, 36), Off(64, 40), On(64, 48)};
    EXPECT_THAT(PairNotes(music), ElementsAre(testing::Pair(On(60, 0), 24), testing::Pair(On(60, 24), 12),
                                              testing::Pair(On(64, 48), 192)));
}

} // namespace
} // namespace Tarvish::Logic::Music::SheetEditing

namespace Tarvish::Logic::Music::SheetEditing {
namespace {

TEST(SheetEditing, ImportsAreCutToWhatASheetHolds) {
    Music full;
    for (int i = 0; i < Limits::LimitNoteCount; ++i) full.Notes.push_back({60, i, 1, 5, i % 2 == 0});
    Music over = full;
    over.Notes.push_back({60, Limits::LimitNoteCount, 0, 5, false});
    EXPECT_EQ(FitToSheet(full), Fit::Whole);
    EXPECT_EQ(full.Notes.size(), static_cast<std::size_t>(Limits::LimitNoteCount));
    EXPECT_EQ(full.Notes.back().Channel, 0);
    EXPECT_EQ(FitToSheet(over), Fit::TooMany);
    EXPECT_EQ(over.Notes.size(), static_cast<std::size_t>(Limits::LimitNoteCount));

    // At 120 a beat is half a second: nothing from 299 seconds on.
    Music longPiece;
    longPiece.Tempo = 500'000;
    for (const float seconds : {0.0f, 298.9f, 299.0f, 299.5f})
        longPiece.Notes.push_back({60, longPiece.TimerToTick(seconds) + 1, 1, 0, true});
    EXPECT_EQ(FitToSheet(longPiece), Fit::TooLong);
    EXPECT_EQ(longPiece.Notes.size(), 2u);
}

} // namespace
} // namespace Tarvish::Logic::Music::SheetEditing
