// The dance game's chart: the judging windows and the timed notes of each of its music tracks, read once from the
// content.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <stack>
#include <string>
#include <vector>

namespace Tarvish {

/// One note of a chart. Within a track its time key is its identity.
struct DanceNoteData {
    NESTED_FLAGS_ENUM(Type, None = 0, Left = 1, Up = 2, Right = 4, Down = 8, Dot = 16);
    static constexpr Type ArrowPattern = Type::Left | Type::Up | Type::Right | Type::Down;

    /// Seconds after the music starts at which the note reaches the target.
    float TimeKey = 0;
    /// Seconds the note flies before that.
    float TransitionTime = 0;
    Type Pattern = Type::None;

    FIELDS(TimeKey, TransitionTime, Pattern)
};

class MiniGameDanceAsset : public ResourceSingleton<MiniGameDanceAsset> {
public:
    static constexpr auto ResourcePath = "mini_game_dance_note";
    static constexpr std::string_view FirstMusicName = "minigame_01";
    static constexpr std::string_view SecondMusicName = "minigame_02";

    using NoteStack = std::stack<const DanceNoteData*, std::vector<const DanceNoteData*>>;

    /// Throws "invalid music selected" for a name that has no chart.
    const std::vector<DanceNoteData>& MusicNameToList(std::string_view musicName) const;
    /// Fills the stack so that the earliest note is on top.
    void FillData(std::string_view musicName, NoteStack& notes) const;
    /// -1 when the name is not a track.
    int MusicNameToIndex(std::string_view musicName) const;

    // For whoever writes a chart; the game never changes one.
    void AddNote(std::string_view musicName, float timeKey);
    void ModifyTime(float offset, std::string_view musicName);
    void Sort();

    float DefaultTransitionTime = 3;
    float NormalTime = 0.22f;
    float GreatTime = 0.15f;
    float PerfectTime = 0.09f;
    /// Forced on every run while the chart is being written.
    std::string FixedMusicName;
    std::vector<DanceNoteData> MiniGame01Notes;
    std::vector<DanceNoteData> MiniGame02Notes;
    std::vector<std::string> MusicNames{std::string(FirstMusicName), std::string(SecondMusicName)};

    FIELDS(DefaultTransitionTime, NormalTime, GreatTime, PerfectTime, FixedMusicName, MiniGame01Notes, MiniGame02Notes,
           MusicNames)

private:
    std::vector<DanceNoteData>& MutableList(std::string_view musicName);
};

} // namespace Tarvish
