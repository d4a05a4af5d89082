// The dance game: notes in flight towards the target after a run of hits, and the result of a run. The hits are played
// through the input system, as the keys play them.
#include "Samples.h"

#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "logic/input/InputSystem.h"
#include "logic/minigames/MiniGameDanceAsset.h"
#include "ui/screens/minigames/MiniGameDanceGroup.h"

#include <algorithm>
#include <map>

namespace Tarvish::Gallery {

namespace {

using NoteType = DanceNoteData::Type;

MiniGameDanceGroup& Running(Node& screen) {
    Yaml::Util::Loader::Load();
    auto& group = *screen.Get<MiniGameDanceGroup>();
    if (!group.Status().IsPlaying) group.StartGame();
    return group;
}

/// Hits the first notes of the chart as each reaches the target.
void HitNotes(const MiniGameDanceGroup& group, int count) {
    static const std::map<NoteType, InputCommand> commands{{NoteType::Dot, InputCommand::MiniGameSpace},
                                                           {NoteType::Up, InputCommand::Up},
                                                           {NoteType::Left, InputCommand::Left},
                                                           {NoteType::Down, InputCommand::Down},
                                                           {NoteType::Right, InputCommand::Right}};
    auto notes = MiniGameDanceAsset::Instance()->MusicNameToList(group.Status().PlayingMusicName);
    std::ranges::stable_sort(notes, {}, &DanceNoteData::TimeKey);
    for (int index = 0; index < std::min<int>(count, std::ssize(notes)); ++index) {
        while (Time::Real() < group.Status().StartTime + notes[index].TimeKey) Frame::Step(1.0 / 60);
        InputSystem::Instance()->Dispatch({.Command = commands.at(notes[index].Pattern)});
        Frame::Step(1.0 / 60);
    }
}

void Playing(Node& screen) {
    auto& group = Running(screen);
    HitNotes(group, 6);
    Frame::Step(0.12);
}

void Result(Node& screen) {
    auto& group = Running(screen);
    HitNotes(group, 9);
    group.KillGame();
    group.OpenWindow(MiniGameStatus::Mode::End);
    Frame::Step(1.2);
}

const bool playing = AddSample("ui/screens/minigames/MiniGameDanceGroup", Playing);
const bool result = AddSample("ui/screens/minigames/MiniGameDanceGroup", Result, "result");

} // namespace

} // namespace Tarvish::Gallery
