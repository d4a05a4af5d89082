// Music: composing on the piano, keeping the sheet across a return to the title, and importing a MIDI file and MML
// text; then hearing the preview play the notes at their times.
#include "logic/music/Music.h"
#include "actors/model/props/InstrumentModelController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/music/MusicManager.h"
#include "core/text/L10N.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/market/Commodity.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "support/engine/Recording.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/HelpTooltip.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/SimpleTextListPopup.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/market/CommodityList.h"
#include "ui/screens/market/CommodityNode.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicKeyboard.h"
#include "ui/screens/music/MusicKeyboardItem.h"
#include "ui/screens/music/MusicNote.h"
#include "ui/screens/music/MusicNoteEditor.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/toolkit/tweens/PanelSpring.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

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

/// The bars on the sheet that stand, at least in part, inside its view.
int NotesInSight(Player& player) {
    Node& view = player.WaitFor("Content/Editor/Sheet/View");
    const auto& panel = *view.Get<UIPanel>();
    return static_cast<int>(std::ranges::count_if(view.GetAllInChildren<MusicNote>(), [&](const MusicNote* bar) {
        return bar->GetNode()->IsActive() && panel.IsVisible(*bar);
    }));
}

/// Where the grid's octave lines stand in the sheet's view, from the lowest key's to the highest's, and whether all of
/// them lie inside it.
struct OctaveLines {
    float Span = 0;
    bool Inside = true;
    int Count = 0;
};

OctaveLines OctaveLinesInView(Player& player) {
    Node& view = player.WaitFor("Content/Editor/Sheet/View");
    const Vector4 clip = view.Get<UIPanel>()->FinalClipRegion();
    OctaveLines lines;
    float lowest = INFINITY, highest = -INFINITY;
    for (Node* line : player.WaitFor("Content/Editor/Sheet/View/Notes/Grid").Children()) {
        if (!line->IsActive() || !line->Name.starts_with("Octave")) continue;
        const float y = line->Get<UIWidget>()->BoxIn(&view).Center().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        lines.Inside &= y >= clip.y - clip.w / 2 && y <= clip.y + clip.w / 2;
        ++lines.Count;
    }
    lines.Span = lines.Count > 1 ? (highest - lowest) / clip.w : 0;
    return lines;
}

bool PianoAtRest(Player& player) {
    const auto* spring = player.WaitFor("Content/Editor/Keyboard/View").Get<PanelSpring>();
    return !spring || !spring->IsEnabled();
}

/// The keys that stand pressed or chosen on the piano.
int KeysLit(Player& player) {
    const auto& keys = player.WaitFor("Content/Editor/Keyboard").Get<MusicKeyboard>()->Keys();
    return static_cast<int>(
        std::ranges::count_if(keys, [](const MusicKeyboardItem* key) { return key->IsPress() || key->IsSelect(); }));
}

/// The keys that the piano shows: none may be cut by the view's edge.
std::vector<int> KeysShown(Player& player) {
    auto& keyboard = *player.WaitFor("Content/Editor/Keyboard").Get<MusicKeyboard>();
    const auto& panel = *player.WaitFor("Content/Editor/Keyboard/View").Get<UIPanel>();
    std::vector<int> shown;
    std::string cut;
    for (const MusicKeyboardItem* key : keyboard.Keys()) {
        const Box2 box = key->BoxIn(panel.GetNode());
        const Box2 clip = panel.LocalBox();
        if (key->GetAlpha() == 0 || !clip.Overlaps(box)) continue;
        shown.push_back(key->Midi());
        if (box.Min.x < clip.Min.x - 1 || box.Max.x > clip.Max.x + 1) cut += Concat(" ", key->Midi());
    }
    player.Expect(cut.empty(), Concat("no key cut by the piano's edge, not", cut));
    player.Expect(shown.size() > 20, Concat("the piano to show more than 20 keys, not ", shown.size()));
    return shown;
}

bool KeyShown(Player& player, int midi) {
    const std::vector<int> shown = KeysShown(player);
    return std::ranges::find(shown, midi) != shown.end();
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

/// Imports the MML text from the clipboard, saves it as a sheet and goes back to the list; gives the sheet's name.
std::string KeepImported(Player& player, const std::string& mml) {
    Input::SetClipboard(mml);
    player.Click("Content/List/Head/Import");
    player.Click(Concat("MessageBox/", Player::Label("링크로 불러오기")));
    player.WaitFor("Content/Editor/Keyboard");
    const std::string name = Edited(player).Name;
    SaveSheet(player);
    BackToList(player);
    return name;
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
    // The piece lies above the middle rows: the view comes to its notes.
    player.WaitUntil("the imported notes in sight", [&] { return NotesInSight(player) > 0; });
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

/// When a note first sounds near where it should: the middle of the first short window at its fundamental that comes
/// within 6 dB of the loudest there. The island's music goes on under the instruments, ducked, and the sea with it, so
/// a window that merely stands above silence may hold only them. None when the note never stands well above how that
/// frequency sounded just before its time.
std::optional<double> Onset(const Recording::Mix& mix, double hertz, double expected) {
    constexpr double Window = 0.04, Step = 0.005, Rise = 12, Near = 6;
    const double before = mix.Strength(hertz, expected - 0.2, expected - 0.1);
    std::vector<double> strengths;
    for (double at = expected - 0.1; at < expected + 0.3; at += Step)
        strengths.push_back(mix.Strength(hertz, at, at + Window));
    const double loudest = *std::ranges::max_element(strengths);
    if (loudest <= std::max(before + Rise, -60.0)) return std::nullopt;
    const auto reached = std::ranges::find_if(strengths, [&](double strength) { return strength >= loudest - Near; });
    return expected - 0.1 + static_cast<double>(reached - strengths.begin()) * Step + Window / 2;
}

double Hertz(int midi) {
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

/// The cursor's handle stands in the strip over the rows, where no note lies: a note placed at the cursor in the top
/// row keeps its name readable.
/// The instrument of that kind among those that the choice before playing lists.
ItemIconWidget* InstrumentOnOffer(Player& player, std::string_view prototype) {
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    for (ItemIconWidget* icon : player.WaitFor("PopupItemSelector/Grid").GetAllInChildren<ItemIconWidget>())
        if (icon->GetNode()->IsActive() && icon->Item() && icon->Item()->PrototypeId == prototype) return icon;
    return nullptr;
}

/// Plays a sheet on the instrument of that kind, chosen among the two or more in the bag.
void PlayOn(Player& player, std::string_view prototype) {
    ItemIconWidget* icon = InstrumentOnOffer(player, prototype);
    player.Expect(icon != nullptr, Concat("a ", prototype, " to choose"));
    player.Click(*icon->GetNode());
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
}

void ExpectHandleClearOfTheNotes(Player& player) {
    const auto box = [](const Node& node) {
        const Vector2 one = Player::PointOn(node, Vector2(0)), other = Player::PointOn(node, Vector2(1));
        return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
    };
    const Rect handle = box(player.WaitFor("Content/Editor/Sheet/Over/Guide/Handle"));
    const Rect rows = box(player.WaitFor("Content/Editor/Sheet/View"));
    // A pixel is given for rounding between the interface's units and the screen's pixels.
    const Rect drawn{handle.X + 1, handle.Y + 1, handle.Width - 2, handle.Height - 2};
    player.Expect(!drawn.Overlaps(rows), Concat("the handle from ", handle.Y, " to ", handle.YMax(),
                                                " clear of the rows from ", rows.Y, " to ", rows.YMax()));
}

} // namespace

JOURNEY(music_compose) {
    Road::ReachIsland(player);
    OpenMusic(player);
    // A new player holds no sheet yet: the list tells what to do.
    player.WaitFor("MusicEditorGroup/Content/List/Empty");
    player.Expect(!player.Read("MusicEditorGroup/Content/List/Empty").empty(), "a hint on the empty list");
    player.Look("sheet list");

    player.Step("reading the music screen's help");
    const auto* mark = UIManager::FindTransform("MusicEditorGroup")->GetInChildren<HelpTooltip>();
    player.Expect(mark != nullptr, "a question mark by the screen's title");
    // The screen itself blurs the island behind it; the help blurs the screen too.
    const BlurController::Mask screenBlur = BlurController::Instance()->State();
    player.ClickAt(Player::CenterOf(*mark->GetNode()));
    const auto help = [] { return UIManager::Popup()->FindTooltip<SimpleTextListPopup>(); };
    player.WaitUntil("the help's paragraphs", [&] { return help() && help()->IsVisible(); });
    player.Expect(player.Read("SimpleTextListPopup").find(L10N::T::_("악기연주와 합주")) != std::string::npos,
                  Concat("the help of playing, not ", player.Read("SimpleTextListPopup")));
    player.Expect(BlurController::Instance()->State() == BlurController::Mask::UI, "the screen behind it blurred");
    player.Wait(0.5);
    player.Look("music help");
    // A touch beside the panel, which covers the middle of the screen, puts it away.
    player.ClickAt({Screen::Width() * 0.05f, Screen::Height() * 0.5f});
    player.WaitUntil("the help put away", [&] { return !help()->IsVisible(); });
    player.WaitUntil("the screen clear again", [&] { return BlurController::Instance()->State() == screenBlur; });

    player.Step("starting a new sheet");
    player.Click("Content/List/Head/New");
    player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 80), "'"));
    player.Expect(Edited(player).Notes.empty(), "a new sheet to be empty");
    // Nothing on it to play: play and preview are greyed, and a touch on either says why.
    for (const char* button : {"Content/Editor/Head/Play", "Content/Editor/Head/Preview"}) {
        player.Expect(player.Find(button)->Get<Selectable>()->IsDisabled(),
                      Concat(button, " greyed on an empty sheet"));
        player.Click(button);
        player.WaitFor(Player::Label("악보에 음표가 없어 연주할 수 없습니다."));
    }
    player.Look("empty sheet");

    player.Step("saving the sheet still empty");
    {
        const std::string nothing = Player::Label("악보에 음표가 없어 연주할 수 없습니다.");
        player.Click("Content/Editor/Head/Tempo");
        player.Click("StringSelector/'100'");
        player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 100), "'"));
        SaveSheet(player);
        for (const char* button :
             {"Content/Editor/Head/Play", "Content/Editor/Head/Preview", "Content/Editor/Head/Share"})
            player.Expect(player.Find(button)->Get<Selectable>()->IsDisabled(),
                          Concat(button, " greyed on the saved empty sheet"));
        const std::string blank = Edited(player).Name;
        BackToList(player);
        // Its row greys play as the editor does, and says why; it may still be written on.
        Node& row = *player.WaitFor(Concat("Content/List/Sheets/'", blank, "'")).Parent();
        for (const char* button : {"Play", "Share"})
            player.Expect(row.Find(button)->Get<Selectable>()->IsDisabled(),
                          Concat("the empty sheet's ", button, " greyed in the list"));
        player.Expect(!row.Find("Edit")->Get<Selectable>()->IsDisabled(), "the empty sheet open to editing");
        player.WaitUntilGone(nothing);
        player.ClickAt(Player::CenterOf(*row.Find("Play")));
        player.WaitFor(nothing);
        player.Expect(!player.Find("PopupItemSelector/Footer/Confirm"), "no instrument asked for an empty sheet");
        player.Look("empty sheet listed");
        player.ClickAt(Player::CenterOf(*row.Find("Edit")));
        player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 100), "'"));
    }
    // The island's music makes way while a sheet is edited.
    player.Expect(Audio::State("instruments_mode") == "on", "the instruments' state on while editing");
    // The piano opens on middle C, with keys on either side of it.
    const std::vector<int> rest = KeysShown(player);
    player.Expect(std::ranges::find(rest, 60) != rest.end() && rest.front() <= 53 && rest.back() >= 67,
                  Concat("the piano open on middle C and the keys around it, not ", rest.front(), " to ", rest.back()));
    player.Click("Content/Editor/Keyboard/Right");
    player.WaitUntil("the piano higher up",
                     [&] { return PianoAtRest(player) && KeysShown(player).front() > rest.front(); });
    player.Look("piano an octave up");

    player.Step("pointing at the last instrument");
    {
        // The list fades out at its ends, as a list that scrolls does: a slot's hover lying there was cut off.
        Node* view = player.Find("Content/Editor/Head/Instruments")->FindDescendant("View");
        Node* last = nullptr;
        for (Node* slot : view->Children())
            if (slot->IsActive()) last = slot;
        player.Expect(last != nullptr, "the instruments' slots");
        player.Point(Player::CenterOf(*last), false);
        player.Wait(0.3);
        const UIPanel& panel = *view->Get<UIPanel>();
        const Vector4 clip = panel.FinalClipRegion();
        const float clear = clip.x + clip.z / 2 - panel.GetClipSoftness().x;
        const float face = last->Find("Face")->Get<UIWidget>()->BoxIn(view).Max.x;
        player.Expect(face <= clear, Concat("the last instrument's hover whole, not reaching ", face,
                                            " past the list's clear part, which ends at ", clear));
        player.Look("last instrument pointed at");
    }
    player.Click("Content/Editor/Keyboard/Left");
    player.WaitUntil("the piano back on middle C",
                     [&] { return PianoAtRest(player) && KeysShown(player).front() == rest.front(); });

    player.Step("playing three notes on the piano");
    PlayKey(player, 60, 0.4);
    PlayKey(player, 64, 0.4);
    PlayKey(player, 67, 0.6);
    player.Wait(0.3);
    const std::vector<Note> played = Ons(Edited(player));
    player.Expect(played.size() == 3, Concat("three notes, not ", played.size()));
    player.Expect(played[0].Tick < played[1].Tick && played[1].Tick < played[2].Tick, "the notes one after another");
    player.Look("composed");
    player.Expect(!player.Find("Content/Editor/Head/Preview")->Get<Selectable>()->IsDisabled() &&
                      !player.Find("Content/Editor/Head/Play")->Get<Selectable>()->IsDisabled(),
                  "preview and save open once the sheet has notes");
    ExpectHandleClearOfTheNotes(player);

    player.Step("seeing every row of the sheet at once");
    {
        const OctaveLines full = OctaveLinesInView(player);
        player.Expect(!full.Inside, "the rows at full size running past the view");
        const int notes = NotesInSight(player);
        player.Click("Content/Editor/Sheet/Over/Mode");
        player.Wait(0.3);
        // The grid shrinks with the notes to the view's height, from the lowest key to the highest.
        const OctaveLines compact = OctaveLinesInView(player);
        player.Expect(compact.Count == 8 && compact.Inside && compact.Span > 0.75f,
                      Concat("the eight octave lines inside the view and across most of it, not ", compact.Count,
                             compact.Inside ? " inside" : " running past it", " over ", compact.Span, " of it"));
        player.Expect(notes > 0 && NotesInSight(player) == notes, "the notes in sight on the small rows as well");
        player.Look("compact sheet");
        player.Click("Content/Editor/Sheet/Over/Mode");
        player.Wait(0.3);
        player.Expect(!OctaveLinesInView(player).Inside, "the rows at full size again");
    }

    player.Step("leaving the sheet before it is saved");
    player.Press(KeyCode::Escape);
    {
        // The sheet asks before it closes; the game goes on whatever is answered, and the question says so.
        const std::string closing = L10N::T::GetParticularString("악보", "종료하시겠습니까?");
        const std::string quitting = L10N::T::_("종료하시겠습니까?");
        player.WaitFor(Concat("MessageBox/'", closing, "'"));
        const std::string asked = player.Read("MessageBox/Box");
        player.Expect(closing == quitting || asked.find(quitting) == std::string::npos,
                      Concat("a question on the sheet, not on quitting the game: ", asked));
        player.Look("leaving unsaved");
        player.Click(Concat("MessageBox/", Player::Label("취소")));
        player.WaitUntilGone(Concat("MessageBox/'", closing, "'"));
        player.Expect(Ons(Edited(player)).size() == played.size(), "the sheet kept as it was once the player stays");
    }

    player.Step("touching the sheet while a note sounds");
    {
        // The second note, or another whose bar the sheet shows: an upright phone's narrower sheet shows fewer.
        Node& view = player.WaitFor("Content/Editor/Sheet/View");
        const auto bars = view.GetAllInChildren<MusicNote>();
        Note second{};
        auto bar = bars.end();
        for (const Note& note : {played[1], played[0], played[2]}) {
            bar = std::ranges::find_if(bars, [&](const MusicNote* each) {
                return each->GetNode()->IsActive() && each->Note().Midi == note.Midi && each->Note().Tick == note.Tick;
            });
            if (bar != bars.end()) {
                second = note;
                break;
            }
        }
        player.Expect(bar != bars.end(), "a played note's bar on the sheet");
        // Below the bar, on the empty sheet: a touch chooses a time, and the one note sounding then opens for editing.
        player.ClickAt(Player::CenterOf(*(*bar)->GetNode()) + Vector2(0, 50));
        const auto* notes = player.WaitFor("Content/Editor/Sheet/View/Notes/Editor").Get<MusicNoteEditor>();
        player.WaitUntil("the touched note open for editing", [&] {
            const auto open = notes->Current();
            return open && open->Midi == second.Midi && open->Tick == second.Tick;
        });
        player.Look("touched");
    }

    player.Step("typing a tempo beyond the fastest");
    const std::string ownTempo =
        Concat("StringSelector/'", L10N::T::GetParticularString("music tempo", "직접 입력"), "'");
    player.Click("Content/Editor/Head/Tempo");
    {
        const Vector2 own = Player::CenterOf(player.WaitFor(ownTempo));
        const Vector2 fast = Player::CenterOf(player.WaitFor("StringSelector/'120'"));
        const Vector2 slow = Player::CenterOf(player.WaitFor("StringSelector/'80'"));
        player.Expect(fast.y > slow.y && slow.y > own.y, "120, 100 and 80 first, then the player's own tempo");
    }
    player.Click(ownTempo);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("2000 "); // a blank typed after it does not matter
    player.Click("TextInputPopup/Confirm");
    player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 1000), "'"));
    player.Expect(Edited(player).Tempo == 60'000, "the fastest tempo of 1000 for one typed beyond it");

    player.Step("choosing a tempo of 120");
    player.Click("Content/Editor/Head/Tempo");
    player.WaitFor("StringSelector/'120'");
    player.Look("tempo_choices");
    // The words that offer an address of one's own on the title offer a tempo here.
    player.WaitFor(Concat("StringSelector/'", L10N::T::GetParticularString("music tempo", "직접 입력"), "'"));
    player.Click("StringSelector/'120'");
    player.WaitFor(Concat("Content/Editor/Head/Tempo/'", L10N::T::_("BPM {0}", 120), "'"));
    SaveSheet(player);
    const std::vector<Note> saved = Edited(player).Notes;
    const std::string name = Edited(player).Name;
    BackToList(player);
    player.WaitUntilGone("Content/List/Empty");
    player.Look("saved");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
    player.Expect(Audio::State("instruments_mode") == "off", "the island's music back once the editor is closed");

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

    // Not a choice with nothing in it: the player is told where instruments are, and may go there.
    player.Step("finding nothing yet to play the first sheet on");
    const std::string noInstrument = Concat("MessageBox/", Player::Label(L10N::T::_("연주할 악기가 없습니다.")));
    player.ClickAt(
        Player::CenterOf(*player.WaitFor(Concat("Content/List/Sheets/'", name, "'")).Parent()->Find("Play")));
    player.WaitFor(noInstrument);
    player.Expect(!player.Find("PopupItemSelector/Footer/Confirm"), "no empty choice of instruments");
    player.Look("no instrument");
    player.Click(Concat("MessageBox/", Player::Label("워프 유적 가기")));
    player.WaitUntilGone(noInstrument);
    player.WaitFor("MarketGroup");
    // The ruins open on their instruments, and on nothing else.
    const auto goods = [] {
        auto* market = UIManager::FindScript<MarketGroup>();
        return market
                   ? market->GetNode()->Find("Content/Goods/Pages/Goods/Main/List")->Get<CommodityList>()->VisibleRows()
                   : std::vector<CommodityNode*>{};
    };
    player.WaitUntil("the ruins' goods", [&] { return !goods().empty(); });
    player.Expect(std::ranges::all_of(goods(),
                                      [](const CommodityNode* row) {
                                          return row->Data && !row->Data->Items.empty() &&
                                                 row->Data->Items.front()->GetPerformanceData("instrument");
                                      }),
                  "only instruments among the goods");
    player.Look("warp ruins for an instrument");
    player.Expect(!player.Find("MusicEditorGroup/Content/List/Head/New"), "the music screen put away");
    // On the mobile interface the menu stays open behind what it opened.
    for (int step = 0; step < 4 && UIBase::HasOpenedUI(); ++step) {
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
    OpenMusic(player);

    player.Step("playing the first sheet on a guitar");
    Connections::Frontend().Send(Messages::Cheat{"it instrument_guitar 1"});
    player.WaitUntil("a guitar in the bag", [] {
        return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                                   [](const auto& item) { return item->PrototypeId == "instrument_guitar"; });
    });
    Node& first = player.WaitFor(Concat("Content/List/Sheets/'", name, "'"));
    player.ClickAt(Player::CenterOf(*first.Parent()->Find("Play")));
    player.WaitFor(Concat("PopupItemSelector/", Player::Label("연주 악기 선택")));
    player.Expect(!player.Find(noInstrument), "no word of a missing instrument once a guitar is in the bag");
    // With the only instrument not chosen yet, Confirm is live: it chooses the guitar, and a second press plays.
    ItemIconWidget* guitar = InstrumentOnOffer(player, "instrument_guitar");
    player.Expect(guitar && !guitar->IsSelected(), "the guitar on offer, not chosen yet");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the only instrument chosen by Confirm", [&] { return guitar->IsSelected(); });
    player.Look("only instrument chosen");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
    player.WaitUntil("the character to play", [] { return PlayerBehavior::LocalPlayer()->IsPlayingMusic(); });
    player.Expect(Audio::State("instruments_mode") == "on", "the island's music making way while the guitar plays");
    player.Look("playing");

    player.Step("playing it on a drum kit instead, whose cymbal a developer's key sets wobbling");
    Connections::Frontend().Send(Messages::Cheat{"it instrument_drum 1"});
    player.WaitUntil("a drum kit in the bag", [] {
        return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                                   [](const auto& item) { return item->PrototypeId == "instrument_drum"; });
    });
    OpenMusic(player);
    Node& row = player.WaitFor(Concat("Content/List/Sheets/'", name, "'"));
    player.ClickAt(Player::CenterOf(*row.Parent()->Find("Play")));
    PlayOn(player, "instrument_drum");
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
    player.WaitUntil("the drum kit beside the player", [] { return Scene::Find<InstrumentModelController>(); });
    player.Wait(0.5);
    const Node& cymbal = *Scene::Find<InstrumentModelController>()->GetNode()->Find("Cymbal");
    const Quaternion still = cymbal.LocalRotation();
    player.Press(KeyCode::Keypad0);
    float most = 0;
    for (int look = 0; look < 10; ++look, player.Wait(0.03))
        most = std::max(most, glm::degrees(glm::angle(glm::inverse(still) * cymbal.LocalRotation())));
    player.Look("cymbal_struck");
    player.Expect(most > 2, Concat("the cymbal wobbling, not tilted by ", most, " degrees at most"));

    // A piece of sixteen seconds shows its player at it throughout, and thanks them at its end.
    player.Step("playing a longer piece to its end");
    OpenMusic(player);
    std::string piece = "MML@t120l4";
    for (int bar = 0; bar < 8; ++bar) piece += "cdeg";
    const std::string longer = KeepImported(player, piece + ";");
    Node& longRow = player.WaitFor(Concat("Content/List/Sheets/'", longer, "'"));
    player.ClickAt(Player::CenterOf(*longRow.Parent()->Find("Play")));
    PlayOn(player, "instrument_guitar");
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
    player.WaitUntil("the character to play the longer piece",
                     [] { return PlayerBehavior::LocalPlayer()->IsPlayingMusic(); });
    player.Wait(8);
    player.Expect(PlayerBehavior::LocalPlayer()->IsPlayingMusic(), "the character still playing halfway through");
    player.Look("longer piece halfway");
    player.WaitFor(Player::Label("만족스러운 연주였다."), 20);
    player.Expect(!PlayerBehavior::LocalPlayer()->IsPlayingMusic(), "the piece over");
    player.Look("longer piece ended");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

JOURNEY(music_preview) {
    Recording recording(Files::DataFolder() / "preview.wav");
    player.KeepsRealTime = true;
    std::vector<double> posted;
    Audio::Posted().Add(&player, [&](std::string_view event) {
        if (event.starts_with("midi_")) posted.push_back(recording.Elapsed());
    });
    Road::ReachIsland(player);
    OpenMusic(player);
    player.Step("importing four notes half a second apart");
    // Far apart, and none on another one's overtones: C4, G4, E5 and B5.
    Input::SetClipboard("MML@t120l4cg>eb;");
    player.Click("Content/List/Head/Import");
    player.Click(Concat("MessageBox/", Player::Label("링크로 불러오기")));
    player.WaitFor("Content/Editor/Keyboard");
    const std::vector<Note> notes = Ons(Edited(player));
    const Music score = Edited(player);
    player.Expect(notes.size() == 4, "four notes");

    player.Step("previewing them");
    // The island's music and the sea only duck under the instruments: at the upper notes' fundamentals they stand as
    // strong as the notes, so they are turned off to hear the preview alone.
    SoundManager::SetBgmVolume(0);
    SoundManager::SetAmbienceVolume(0);
    player.Wait(0.5);
    posted.clear();
    player.Click("Content/Editor/Head/Preview");
    player.WaitUntil("the preview to start", [&] { return Group(player).Editor().IsPlaying(); }, 5);
    player.Look("previewing");
    player.WaitUntil("the preview to end", [&] { return !Group(player).Editor().IsPlaying(); }, 10);
    player.Wait(0.5);
    player.Expect(!posted.empty(), "the instrument to be posted");
    const Recording::Mix mix = recording.Finish();

    // The first note starts from silence; every note's fundamental then rises within 30 ms of its time from it.
    const double start = posted.front();
    const auto first = Onset(mix, Hertz(notes.front().Midi), start);
    player.Expect(first.has_value(), "the first note to be heard");
    std::cout << "  first note at " << *first << " s of the recording, posted at " << start << " s\n";
    // The device's clock and the post differ by its buffer, some tens of milliseconds either way.
    player.Expect(std::abs(*first - start) < 0.15,
                  Concat("the first note near its post, not ", *first - start, " s away"));
    for (const Note& note : notes) {
        const double due = *first + score.TickToTimer(note.Tick);
        const double hertz = Hertz(note.Midi);
        const double before = mix.Strength(hertz, due - 0.13, due - 0.03);
        const double after = mix.Strength(hertz, due + 0.03, due + 0.13);
        std::cout << "  note " << note.Midi << " at " << due - start << " s: " << before << " dB before, " << after
                  << " dB after\n";
        player.Expect(after > -62 && after > before + 10,
                      Concat("the note ", note.Midi, " to sound within 30 ms of its time, at ", hertz, " Hz"));
    }
    player.Expect(KeysLit(player) == 0, "no key lit once the preview is over");

    player.Step("adding a high note and previewing again");
    {
        // Above the rows of the piece, where the sheet opened: the view rises to it as it is played.
        constexpr int High = 86;
        auto& keyboard = *player.WaitFor("Content/Editor/Keyboard").Get<MusicKeyboard>();
        for (int octave = 0; octave < 3 && !KeyShown(player, High); ++octave) {
            player.Click("Content/Editor/Keyboard/Right");
            player.WaitUntil("the piano higher up", [&] { return PianoAtRest(player); });
        }
        player.Expect(keyboard.Key(High) != nullptr && KeyShown(player, High), "the high key on the piano");
        PlayKey(player, High, 0.2);
        player.Wait(0.3);
        Node& view = player.WaitFor("Content/Editor/Sheet/View");
        const auto bars = view.GetAllInChildren<MusicNote>();
        const auto bar = std::ranges::find_if(
            bars, [&](const MusicNote* each) { return each->GetNode()->IsActive() && each->Note().Midi == High; });
        player.Expect(bar != bars.end() && view.Get<UIPanel>()->IsVisible(**bar), "the high note in sight");
        player.Look("high note added");
        // A touch on the sheet below the new note puts the cursor inside it, past the last start: nothing more would
        // sound from there, and the preview starts over.
        player.ClickAt(Player::CenterOf(*(*bar)->GetNode()) + Vector2(0, 50));
        const Music& edited = Edited(player);
        const float lastStart = edited.TickToTimer(Ons(edited).back().Tick);
        player.WaitUntil("the cursor inside the new note", [&] { return Group(player).Editor().Cursor() > lastStart; });
        player.Click("Content/Editor/Head/Preview");
        player.WaitUntil("the preview to start again", [&] { return Group(player).Editor().IsPlaying(); }, 5);
        player.Expect(Group(player).Editor().Cursor() < edited.TickToTimer(Ons(edited)[1].Tick),
                      Concat("the preview from the first note, not from ", Group(player).Editor().Cursor(), " s"));
        player.WaitUntil("the preview to end again", [&] { return !Group(player).Editor().IsPlaying(); }, 10);
        player.Wait(0.3);
        player.Expect(KeysLit(player) == 0, "no key lit once the second preview is over");
        player.Look("previewed again");
    }
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

const Road::Castaway Guitarist{.Name = "Robin", .Island = 1};
const Road::Castaway Listener{.Name = "Friday", .Island = 0};
constexpr double LongPatience = 240;
constexpr const char* PlayingStep = "playing for whoever comes";
constexpr const char* PlayedStep = "seeing the listener off";
/// C and G, back and forth: two minutes at 120, so that a visitor comes in late. E lies between them and is not
/// an overtone of either.
constexpr int Phrases = 120;
constexpr int LowNote = 60, HighNote = 67, OffScoreNote = 64;

size_t Others() {
    return PlayerManager::HasInstance() ? PlayerManager::Instance()->GetPlayers().size() : 0;
}

/// From the guitarist to the visitor's ears.
double Distance(const PlayerBehavior& guitarist) {
    const Node* ears = SoundManager::ListenerObject();
    const Vector3 at = guitarist.GetNode()->Position(), heard = ears ? ears->Position() : Vector3();
    return glm::distance(at, heard);
}

} // namespace

/// The host's part: it plays a long sheet on a guitar where it landed, and plays on while a visitor listens.
JOURNEY(guitar_host) {
    Road::ReachIsland(player, Guitarist);
    player.KeepsRealTime = true;
    OpenMusic(player);
    player.Step("writing a long phrase");
    std::string mml = "MML@t120l4";
    for (int phrase = 0; phrase < Phrases; ++phrase) mml += "cg";
    const std::string name = KeepImported(player, mml + ";");

    player.Step("taking up the guitar");
    Connections::Frontend().Send(Messages::Cheat{"it instrument_guitar 1"});
    player.WaitUntil("a guitar in the bag", [] {
        return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                                   [](const auto& item) { return item->PrototypeId == "instrument_guitar"; });
    });
    Node& row = player.WaitFor(Concat("Content/List/Sheets/'", name, "'"));
    player.ClickAt(Player::CenterOf(*row.Parent()->Find("Play")));
    PlayOn(player, "instrument_guitar");
    player.WaitUntil("the character to play", [] { return PlayerBehavior::LocalPlayer()->IsPlayingMusic(); });
    player.Step(PlayingStep);
    player.WaitUntil("a listener", [] { return Others() == 1; }, LongPatience);
    player.Look("listener_came");
    player.Step(PlayedStep);
    player.WaitUntil("the listener to leave", [] { return Others() == 0; }, LongPatience);
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

/// The visitor's part: it comes while the host already plays, hears the guitar at the sheet's pitches from where
/// the host stands, and hears less of it from further off.
JOURNEY(music_visit) {
    HostDevice device(player, {"guitar_host"});
    OtherGame& host = device.Game;
    Recording recording(Files::DataFolder() / "visit.wav");

    Road::ReachIsland(player, Listener);
    player.KeepsRealTime = true;
    player.WaitUntil("the host to play", [&] { return host.HasSaid(PlayingStep); }, LongPatience);

    player.Step("sailing to the guitarist");
    Road::SailTo(player, LocalNetwork::HostAddress, LongPatience);
    player.WaitUntil("the guitarist", [] { return Companion() != nullptr; }, LongPatience);
    player.WaitUntil("the guitarist to play", [] { return Companion()->IsPlayingMusic(); });

    player.Step("listening near the guitarist");
    // Only the instruments are to be heard: the island's own sounds and music would drown the distance.
    for (const auto mute : {SoundManager::SetAmbienceVolume, SoundManager::SetBgmVolume, SoundManager::SetSfxVolume})
        mute(0);
    player.Wait(1);
    const double nearFrom = recording.Elapsed();
    const double near = Distance(*Companion());
    player.Wait(6);
    const double nearTo = recording.Elapsed();
    player.Look("listening_near");

    player.Step("walking away and listening");
    for (int leg = 0; leg < 5; ++leg) Road::Walk(player, 1);
    player.Wait(0.5);
    const double farFrom = recording.Elapsed();
    const double far = Distance(*Companion());
    player.Wait(6);
    const double farTo = recording.Elapsed();
    player.Look("listening_far");

    Road::ReturnToTitle(player);
    const Recording::Mix mix = recording.Finish();
    const double low = mix.Strength(Hertz(LowNote), nearFrom, nearTo);
    const double high = mix.Strength(Hertz(HighNote), nearFrom, nearTo);
    const double off = mix.Strength(Hertz(OffScoreNote), nearFrom, nearTo);
    const double farLow = mix.Strength(Hertz(LowNote), farFrom, farTo);
    const double farHigh = mix.Strength(Hertz(HighNote), farFrom, farTo);
    std::cout << "  near (" << near << "): C4 " << low << " dB, G4 " << high << " dB, E4 " << off << " dB\n"
              << "  far (" << far << "): C4 " << farLow << " dB, G4 " << farHigh << " dB\n";
    player.Expect(far > near + 1500, Concat("to have walked away, from ", near, " to ", far));
    player.Expect(low > off + 10 && high > off + 10, "the guitar at the sheet's pitches, above one it does not play");
    // Both notes together, as loud as their sum: over this distance the range takes away some 15 dB.
    const auto sum = [](double a, double b) { return 10 * std::log10(std::pow(10, a / 10) + std::pow(10, b / 10)); };
    player.Expect(
        sum(low, high) > sum(farLow, farHigh) + 6,
        Concat("the guitar louder near than far, not ", sum(low, high), " against ", sum(farLow, farHigh), " dB"));

    player.WaitUntil("the host to see the listener off", [&] { return host.HasSaid(PlayedStep); }, LongPatience);
    host.AskToQuit();
    player.WaitUntil("the host to quit", [&] { return host.HasEnded(); }, LongPatience);
    player.KeepsRealTime = false;
}

} // namespace Tarvish::Testing
