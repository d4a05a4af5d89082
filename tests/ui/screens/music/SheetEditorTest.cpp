// The sheet editor over its own screen: recording over notes, and the limits of what may be saved.
#include "core/text/L10N.h"
#include "engine/scene/Scene.h"
#include "logic/music/Music.h"
#include "logic/music/SheetEditing.h"
#include "net/messages/music/Music.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicKeyboard.h"
#include "ui/screens/music/MusicKeyboardItem.h"
#include "ui/screens/music/MusicNote.h"
#include "ui/screens/music/MusicSheet.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <memory>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;

class SheetEditor : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"alarms/", "popups/", "music/"});
        Screen = UIManager::FindScript<MusicEditorGroup>();
        ASSERT_NE(Screen, nullptr);
        Screen->Open();
        RunFrames();
        Editing = Screen->Editor().GetNode();
    }

    /// Opens the sheet in the editor, as the list's edit button does.
    void Open(std::shared_ptr<Music> music) {
        Screen->OpenMusicSheet(std::move(music));
        RunFrames(2);
    }

    MusicSheetEditor& Editor() const { return *Editing->Get<MusicSheetEditor>(); }

    MusicEditorGroup* Screen = nullptr;
    Node* Editing = nullptr;
};

// What a new note takes away leaves the sheet, and every note that stays keeps its bar, also one that starts where a
// removed note ended.
TEST_F(SheetEditor, NotesThatStayKeepTheirBarsWhenRecordingOverOthers) {
    struct Case {
        const char* Name;
        /// Where the key goes down and where it comes up again; the space button is held all along.
        int Press, Release;
    } cases[] = {
        // The key replaces the note that sounds there, whose end is where the next note starts.
        {"a key over a sounding note", 48, 48},
        // The recorded note swallows a note whose end lies past it and where a third starts.
        {"a note held over the start of another", 0, 96},
    };
    auto& sheet = *Editing->GetInChildren<MusicSheet>();
    auto& keyboard = *Editing->GetInChildren<MusicKeyboard>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto music = std::make_shared<Music>();
        const int at = c.Press == 0 ? 48 : 0;
        // Two notes of one pitch end to end, the second starting at 96 or at 120.
        const int joint = c.Press == 0 ? 120 : 96;
        music->Notes = {{.Midi = 60, .Tick = at, .Volume = 1},
                        {.Midi = 60, .Tick = joint, .Volume = 0, .On = false},
                        {.Midi = 60, .Tick = joint, .Volume = 1},
                        {.Midi = 60, .Tick = joint + 48, .Volume = 0, .On = false}};
        Open(music);
        ASSERT_EQ(sheet.VisibleNoteCount(), 2);

        sheet.GuidelineChanged.Raise(c.Press, true);
        keyboard.SpacePressed.Raise(true);
        keyboard.KeyboardPressed.Raise(60, true);
        sheet.GuidelineChanged.Raise(c.Release, false);
        keyboard.KeyboardPressed.Raise(60, false);
        keyboard.SpacePressed.Raise(false);
        RunFrames(2);

        // The first note is gone and the recorded one stands in its place; the one at the joint stays.
        const auto bars = Logic::Music::SheetEditing::PairNotes(*music);
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_EQ(bars.back().first.Tick, joint);
        EXPECT_EQ(sheet.VisibleNoteCount(), 2) << "each note of the sheet has its bar";
    }
}

// Five minutes and six thousand entries are the most a sheet may hold to be saved; one more of either is refused with
// its word, and the sheet stays unsaved.
TEST_F(SheetEditor, SavesUpToTheLengthAndSizeLimitsAndRefusesBeyond) {
    // At the default tempo, 80 beats a minute of 192 ticks each, 76800 ticks are exactly 300 seconds.
    constexpr int FiveMinutes = 76800;
    const std::string tooLong =
        L10N::T::_("악보로 만들 수 있는 악보 길이를 초과하였습니다. 수정 후 다시 시도 해주세요.");
    const std::string tooMany = L10N::T::_("악보로 만들 수 있는 용량을 초과하였습니다. 수정 후 다시 시도 해주세요.");
    struct Case {
        const char* Name;
        int LastTick, Entries;
        /// The refusal's word, or none when the sheet is sent.
        const std::string* Refusal;
    } cases[] = {
        {"exactly five minutes", FiveMinutes, 2, nullptr},
        {"a term longer", FiveMinutes + 12, 2, &tooLong},
        {"exactly six thousand entries", 0, 6000, nullptr},
        {"one entry more", 0, 6001, &tooMany},
    };
    const auto shown = [](const std::string& text) {
        return std::ranges::any_of(Scene::FindAll<UILabel>(), [&](const UILabel* label) {
            return label->GetNode()->IsActive() && label->GetText().find(text) != std::string::npos;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto music = std::make_shared<Music>();
        music->Id = Logic::Music::MusicId(0);
        if (c.LastTick > 0) {
            music->Notes = {{.Midi = 60, .Tick = c.LastTick - 96, .Volume = 1},
                            {.Midi = 60, .Tick = c.LastTick, .Volume = 0, .On = false}};
        } else {
            for (int entry = 0; entry < c.Entries; ++entry)
                music->Notes.push_back(
                    {.Midi = 60, .Tick = entry / 2 * 24 + entry % 2 * 12, .Volume = 1, .On = entry % 2 == 0});
        }
        Open(music);
        Editor().SetMusicDirty(true);
        // Past the lock that the last touch of the button left.
        RunFor(1.1);
        Editing->Find("Head/Play")->Get<Selectable>()->Clicked.Raise();
        RunFrames();
        EXPECT_EQ(Editor().IsMusicDirty(), c.Refusal != nullptr);
        if (c.Refusal) {
            EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SaveMusicToSlot")));
            EXPECT_TRUE(shown(*c.Refusal)) << "the refusal's word is shown";
        } else {
            const auto request = Server->Expect<Messages::SaveMusicToSlot>();
            EXPECT_EQ(request.Slot, 0);
            Server->Reply(request, Messages::OK{});
        }
        RunFor(3.5);
    }
}

// Notes tapped up the piano, one after another, as a player meets a new sheet: every note comes into sight as it is
// played, even above the rows the sheet opened on, and its key goes dark again once it is let go.
TEST_F(SheetEditor, TappedNotesComeIntoSight) {
    Open(nullptr);
    auto& keyboard = *Editing->GetInChildren<MusicKeyboard>();
    const auto& view = *Editing->Find("Sheet/View")->Get<UIPanel>();
    const auto lit = [&] {
        return std::ranges::count_if(keyboard.Keys(),
                                     [](const MusicKeyboardItem* key) { return key->IsPress() || key->IsSelect(); });
    };
    // C, E, G and B of the middle octave, then D and A above them, which lie above the rows first in sight, and an A
    // two octaves below, out of sight again once the view has risen.
    for (const int midi : {60, 64, 67, 71, 74, 81, 45}) {
        SCOPED_TRACE(midi);
        MusicKeyboardItem& key = *keyboard.Keys()[static_cast<std::size_t>(midi - keyboard.Keys().front()->Midi())];
        key.Pressed.Raise(key, true);
        RunFor(0.1);
        key.Pressed.Raise(key, false);
        RunFrames(3);
        const auto bars = Editing->GetAllInChildren<MusicNote>();
        const auto bar = std::ranges::find_if(
            bars, [&](const MusicNote* each) { return each->GetNode()->IsActive() && each->Note().Midi == midi; });
        ASSERT_NE(bar, bars.end()) << "the note has its bar";
        EXPECT_TRUE(view.IsVisible(**bar)) << "the note just played is in sight";
        EXPECT_EQ(lit(), 0) << "no key lit once it is let go";
    }
}

// Keys played one after another make a melody, however short each press: a key let go before the cursor has run a
// term still leaves the cursor at its note's end, where the next key starts.
TEST_F(SheetEditor, KeysPlayedOneAfterAnotherMakeAMelody) {
    struct Case {
        const char* Name;
        /// How long each key stays down; 0 lets it go before the next frame.
        double Held;
    } cases[] = {{"a click that goes down and up between two frames", 0}, {"a tap held a tenth of a second", 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto music = std::make_shared<Music>();
        Open(music);
        auto& keyboard = *Editing->GetInChildren<MusicKeyboard>();
        const std::vector<int> played = {60, 62, 64, 65, 67};
        for (const int midi : played) {
            MusicKeyboardItem& key = *keyboard.Keys()[static_cast<std::size_t>(midi - keyboard.Keys().front()->Midi())];
            key.Pressed.Raise(key, true);
            if (c.Held > 0) RunFor(c.Held);
            key.Pressed.Raise(key, false);
            RunFrames(2);
        }
        const auto bars = Logic::Music::SheetEditing::PairNotes(*music);
        ASSERT_EQ(bars.size(), played.size());
        for (std::size_t at = 0; at < bars.size(); ++at) {
            EXPECT_EQ(bars[at].first.Midi, played[at]) << "the notes in the order played";
            if (at > 0)
                EXPECT_EQ(bars[at].first.Tick, bars[at - 1].first.Tick + bars[at - 1].second)
                    << "each note where the last ended";
        }
        EXPECT_GT(bars.back().first.Tick, 0) << "a melody, not a chord";
        EXPECT_NEAR(Editor().Cursor(), music->TickToTimer(bars.back().first.Tick + bars.back().second), 1e-4)
            << "the cursor after the last note";
    }
}

// A new tempo leaves the cursor where it stood among the notes: the next key played starts there, and not where the
// same number of seconds would now reach.
TEST_F(SheetEditor, ANewTempoKeepsTheCursorOnItsNote) {
    auto music = std::make_shared<Music>();
    music->Notes = {{.Midi = 60, .Tick = 0, .Volume = 1}, {.Midi = 60, .Tick = 96, .Volume = 0, .On = false}};
    Open(music);
    auto& sheet = *Editing->GetInChildren<MusicSheet>();
    auto& keyboard = *Editing->GetInChildren<MusicKeyboard>();
    sheet.GuidelineChanged.Raise(96, true);
    RunFrames();
    for (const int bpm : {120, 45}) {
        SCOPED_TRACE(bpm);
        Editor().SetBpm(bpm);
        RunFrames();
        EXPECT_NEAR(Editor().Cursor(), music->TickToTimer(96), 1e-4);
    }
    keyboard.KeyboardPressed.Raise(64, true);
    keyboard.KeyboardPressed.Raise(64, false);
    RunFrames(2);
    const auto played = std::ranges::find_if(music->Notes, [](const auto& note) { return note.On && note.Midi == 64; });
    ASSERT_NE(played, music->Notes.end());
    EXPECT_EQ(played->Tick, 96) << "the note at the cursor as it is drawn";
}

} // namespace
} // namespace Tarvish::Testing
