// Shows the music screen with a few sheets and without any, and the editor on a short tune with the cursor on a chord.
#include "Samples.h"

#include "audio/music/MusicManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/templates/Templates.h"
#include "logic/music/Music.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicSheet.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/toolkit/scrolling/UIScrollView.h"

namespace Tarvish::Gallery {

namespace {

using Logic::Music::Music;
using Logic::Music::MusicId;
using Logic::Music::Note;

/// A tune of a bar and a half, ending on a chord of three notes.
std::shared_ptr<Music> Tune() {
    auto music = std::make_shared<Music>();
    music->Id = MusicId(0);
    music->Name = "Harbour Song";
    const int term = music->Division / 16;
    const std::vector<std::pair<int, int>> melody = {{60, 0}, {62, 4}, {64, 8}, {65, 12}, {67, 16}, {64, 24}};
    for (const auto& [pitch, start] : melody) {
        music->Notes.push_back({pitch, start * term, 1, 0, true});
        music->Notes.push_back({pitch, (start + 4) * term, 0, 0, false});
    }
    for (const int pitch : {60, 64, 67}) music->Notes.push_back({pitch, 32 * term, 1, 0, true});
    for (const int pitch : {60, 64, 67}) music->Notes.push_back({pitch, 44 * term, 0, 0, false});
    return music;
}

std::vector<Logic::Music::ListedMusic> Sheets() {
    Yaml::Util::Loader::Load();
    std::vector<Logic::Music::ListedMusic> sheets;
    sheets.emplace_back(MusicId(std::string("sheet-7")), Messages::Music{.Name = "Evening Tide"});
    sheets.emplace_back(MusicId(0), Tune()->ToMessage());
    auto second = Tune();
    second->Name = "Lantern Walk";
    sheets.emplace_back(MusicId(1), second->ToMessage());
    // A sheet the player never named keeps the name the editor gave it, in the player's language.
    sheets.emplace_back(MusicId(2), Messages::Music{.Name = L10N::T::_("새 악보")});
    return sheets;
}

void ShowList(Node& screen) {
    screen.Get<MusicEditorGroup>()->SetMusics(Sheets());
}

void ShowEditor(Node& screen, bool chord) {
    // The instruments' strip shows the game's own instruments.
    if (!MusicManager::HasInstance()) Templates::Instantiate("scenes/main/instruments");
    auto& group = *screen.Get<MusicEditorGroup>();
    group.SetMusics(Sheets());
    group.OpenMusicSheet(Tune());
    if (chord) group.Editor().ShowCursorNotes(Tune()->TickToTimer(34 * Tune()->Division / 16));
}

const bool registered =
    AddSample("ui/screens/music/MusicEditorGroup", ShowList, "list") &&
    AddSample(
        "ui/screens/music/MusicEditorGroup",
        [](Node& screen) {
            Yaml::Util::Loader::Load();
            screen.Get<MusicEditorGroup>()->SetMusics({});
        },
        "empty") &&
    AddSample(
        "ui/screens/music/MusicEditorGroup", [](Node& screen) { ShowEditor(screen, false); }, "editor") &&
    AddSample(
        "ui/screens/music/MusicEditorGroup", [](Node& screen) { ShowEditor(screen, true); }, "chord") &&
    AddSample(
        "ui/screens/music/MusicEditorGroup",
        [](Node& screen) {
            ShowEditor(screen, false);
            Part<MusicSheet>(screen, "Sheet").SetViewMode(false);
        },
        "compact") &&
    AddSample(
        "ui/screens/music/MusicEditorGroup",
        [](Node& screen) {
            ShowEditor(screen, false);
            Part<UIScrollView>(screen, "Sheet").MoveRelative({-490, 0, 0});
        },
        "scrolled");

} // namespace

} // namespace Tarvish::Gallery
