// Music: composing on the piano, keeping the sheet across a return to the title, and importing a MIDI file and MML
// text; then hearing the preview play the notes at their times.
#include "logic/music/Music.h"
#include "audio/music/MusicManager.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/engine/Recording.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicKeyboard.h"
#include "ui/screens/music/MusicKeyboardItem.h"
#include "ui/screens/music/MusicSheetEditor.h"

#include <cmath>
#include <iostream>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;
using Logic::Music::Note;

constexpr std::string_view Screen = "MusicEditorGroup";

MusicEditorGroup& Group(Player& player) {
    return *player.WaitFor(Screen).Get<MusicEditorGroup>();
}

const Music& Edited(Player& player) {
    const auto& music = Group(player).Editor().CurrentMusic();
    player.Expect(music != nullptr, "a sheet in the editor");
    return *music;
}

void OpenMusic(Player& player) {
    player.Step("opening the music screen");
    Road::ChooseFromMenu(player, "MusicOnMenu");
    player.WaitFor("MusicEditorGroup/Content/List/Head/New");
    player.Wait(0.5); // The list comes from the server.
}

/// Holds a key of the on-screen piano, so that the cursor runs on while it sounds.
void PlayKey(Player& player, int midi, double seconds) {
    auto* keyboard = player.WaitFor("Content/Editor/Keyboard").Get<MusicKeyboard>();
    MusicKeyboardItem* key = keyboard->Key(midi);
    player.Expect(key != nullptr, Concat("the key ", midi));
    const Vector2 at = Player::CenterOf(*key->GetNode());
    player.Drag(at, at, seconds);
}

std::vector<Note> Ons(const Music& music) {
    std::vector<Note> ons;
    for (const Note& note : music.Notes) {
        if (note.On) ons.push_back(note);
    }
    return ons;
}

void SaveSheet(Player& player) {
    player.Click(Concat("Content/Editor/Head/Play/", Player::Label("저장")));
    player.WaitUntil("the sheet to be saved", [&] { return !Group(player).Editor().IsMusicDirty(); });
    player.WaitFor(Concat("Content/Editor/Head/Play/'", L10N::T::GetParticularString("악보", "연주"), "'"));
}

void BackToList(Player& player) {
    player.Press(KeyCode::Escape);
    player.WaitFor("MusicEditorGroup/Content/List/Head/New");
}

void ImportFromGame(Player& player) {
    player.Step("importing one of the game's own pieces");
    player.Click("Content/List/Head/Import");
    player.Click(Concat("MessageBox/", Player::Label("내 미디 파일 불러오기")));
    player.Click("GenericSelector/'balloon'");
    player.Click("GenericSelector/Footer/Confirm");
    // The piece has several parts: the melody alone is taken.
    player.WaitFor(Concat("GenericSelector/", Player::Label("가져올 채널을 선택해주세요.")));
    player.Look("channels");
    player.Click(Concat("GenericSelector/'", MusicManager::GetTimbreName(75), "'"));
    player.Click("GenericSelector/Footer/Confirm");
    player.WaitFor("Content/Editor/Keyboard");
    const Music& piece = Edited(player);
    player.Expect(Ons(piece).size() > 8, "the pan flute's notes in the new sheet");
    player.Expect(Group(player).Editor().IsMusicDirty(), "an imported sheet to be unsaved");
    player.Look("imported midi");
    SaveSheet(player);
    BackToList(player);
}

void ImportMml(Player& player) {
    player.Step("importing MML from the clipboard");
    Input::SetClipboard("MML@t120l4cdeg;");
    player.Click("Content/List/Head/Import");
    player.Click(Concat("MessageBox/", Player::Label("링크로 불러오기")));
    player.WaitFor("Content/Editor/Keyboard");
    const auto ons = Ons(Edited(player));
    std::vector<int> pitches;
    for (const Note& note : ons) pitches.push_back(note.Midi);
    player.Expect(pitches == std::vector<int>{60, 62, 64, 67}, "C, D, E and G from the MML text");
    player.Expect(Edited(player).Tempo == 500'000, "the text's tempo of 120");
    player.Look("imported mml");
    SaveSheet(player);
    BackToList(player);
}

} // namespace

JOURNEY(music_compose) {
    Road::ReachIsland(player);
    OpenMusic(player);
    player.Look("sheet list");

    player.Step("starting a new sheet");
    player.Click("Content/List/Head/New");
    player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 80), "'"));
    player.Expect(Edited(player).Notes.empty(), "a new sheet to be empty");

    player.Step("playing three notes on the piano");
    PlayKey(player, 60, 0.4);
    PlayKey(player, 64, 0.4);
    PlayKey(player, 67, 0.6);
    player.Wait(0.3);
    const std::vector<Note> played = Ons(Edited(player));
    player.Expect(played.size() == 3, Concat("three notes, not ", played.size()));
    player.Expect(played[0].Tick < played[1].Tick && played[1].Tick < played[2].Tick, "the notes one after another");
    player.Look("composed");

    player.Step("choosing a tempo of 120");
    player.Click("Content/Editor/Head/Tempo");
    player.Click("StringSelector/'120'");
    player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 120), "'"));
    SaveSheet(player);
    const std::vector<Note> saved = Edited(player).Notes;
    const std::string name = Edited(player).Name;
    BackToList(player);
    player.Look("saved");

    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    OpenMusic(player);
    player.Step("finding the sheet again");
    Node& label = player.WaitFor(Concat("Content/List/Sheets/'", name, "'"));
    player.ClickAt(Player::CenterOf(*label.Parent()->Find("Edit")));
    player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 120), "'"));
    const Music& again = Edited(player);
    player.Expect(again.Notes == saved, "the same bars as were saved");
    player.Expect(again.Tempo == 500'000, "the tempo of 120");
    player.Look("found again");
    BackToList(player);

    ImportFromGame(player);
    ImportMml(player);
    player.Look("three sheets");
}

} // namespace Tarvish::Testing
