// The state of one run of the dance game: the track, its start, the notes that can be hit now and what was scored.
#pragma once

#include "logic/minigames/MiniGameDanceAsset.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Tarvish {

class MiniGameStatus {
public:
    NESTED_ENUM(AccuracyType, None, Normal, Great, Perfect);
    NESTED_ENUM(Mode, None, End, Game);
    using PressibleNote = std::pair<const DanceNoteData*, AccuracyType>;

    /// A new run on a track chosen at random among the chart's.
    void Init();
    /// The nearest note in its window that was not hit yet, with its grade of the last regrading.
    PressibleNote GetPressbieNote() const;
    /// Returns the new total.
    float AddToScore(float timeKey, AccuracyType accuracy);
    /// Gives each note in its window the grade of the narrowest window it is in, and forgets the others.
    static void UpdatePressibleNotes(MiniGameStatus& status);
    /// The music's length, but never under the shortest run.
    float GetDuration() const;
    bool WasPressed(float timeKey) const { return _pressedNote.contains(timeKey); }

    static constexpr float ShortestRunSeconds = 30;

    std::string PlayingMusicName;
    bool IsPlaying = false;
    /// On the real-time clock: every note's time counts from it.
    double StartTime = 0;
    bool IsPressed = false;
    bool IsSwipeTried = false;
    bool IsSuccessfullySwiped = false;
    std::vector<PressibleNote> PressibleNotes;
    std::uint32_t MusicInstanceId = 0;
    /// The combo: notes hit since the last one missed.
    int AccuracyAccumulatedCount = 0;
    float TotalScore = 0;

private:
    std::set<float> _pressedNote;
};

} // namespace Tarvish
