// Recording over the notes of a sheet: what the new note takes away leaves the sheet, and every note that stays
// keeps its bar, also one that starts where a removed note ended.
#include "engine/templates/Templates.h"
#include "logic/music/Music.h"
#include "logic/music/SheetEditing.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/music/MusicKeyboard.h"
#include "ui/screens/music/MusicSheet.h"
#include "ui/screens/music/MusicSheetEditor.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;

class RecordingOverNotes : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
    }
};

TEST_F(RecordingOverNotes, NotesThatStayKeepTheirBars) {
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
    // Under an interface root, which lays the screen out over the whole window.
    Node& group = *Templates::Instantiate("ui/screens/music/MusicEditorGroup", TesselTools::CreateUI()->GetNode());
    RunFrames();
    Node& editing = *group.Find("Content/Editor");
    // As the screen does when it opens a sheet.
    for (Node* shown = &editing; shown != &group; shown = shown->Parent()) shown->SetActive(true);
    auto& editor = *editing.Get<MusicSheetEditor>();
    auto& sheet = *editing.GetInChildren<MusicSheet>();
    auto& keyboard = *editing.GetInChildren<MusicKeyboard>();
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
        editor.Set(music);
        RunFrames(2);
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

} // namespace
} // namespace Tarvish::Testing
