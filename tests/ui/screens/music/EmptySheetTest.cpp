// A sheet without a note, saved or not, greys every play and share of it: in the editor, once saved, and on its row.
#include "engine/templates/Templates.h"
#include "logic/music/Music.h"
#include "support/client/GameSession.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/music/MusicNodeWidget.h"
#include "ui/screens/music/MusicSheetEditor.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;

/// An online session, where a sheet with notes may be shared.
class EmptySheet : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
    }

    static std::shared_ptr<Music> Sheet(bool withNotes) {
        auto music = std::make_shared<Music>();
        music->Id = Logic::Music::MusicId(0);
        music->Name = "Sheet";
        if (withNotes)
            music->Notes = {{.Midi = 60, .Tick = 0, .Volume = 1},
                            {.Midi = 60, .Tick = music->Division, .Volume = 0, .On = false}};
        return music;
    }

    static bool Greyed(Node& under, const char* path) { return under.Find(path)->Get<Selectable>()->IsDisabled(); }
};

TEST_F(EmptySheet, StaysUnsharedInTheEditorOnceSaved) {
    Node& group = *Templates::Instantiate("ui/screens/music/MusicEditorGroup");
    Node& editing = *group.Find("Content/Editor");
    editing.SetActive(true);
    auto& editor = *editing.Get<MusicSheetEditor>();
    for (const bool withNotes : {false, true}) {
        SCOPED_TRACE(withNotes ? "with notes" : "without a note");
        editor.Set(Sheet(withNotes));
        // Renamed, then saved: the share that the unsaved change greyed comes back only for notes.
        editor.SetMusicDirty(true);
        EXPECT_TRUE(Greyed(editing, "Head/Share"));
        editor.SetMusicDirty(false);
        EXPECT_EQ(Greyed(editing, "Head/Share"), !withNotes);
        EXPECT_EQ(Greyed(editing, "Head/Play"), !withNotes);
        EXPECT_EQ(Greyed(editing, "Head/Preview"), !withNotes);
    }
}

TEST_F(EmptySheet, GreysThePlayAndShareOfItsRowButNotItsEdit) {
    Node& row = *Templates::Instantiate("ui/screens/music/music_row");
    auto& widget = *row.Get<MusicNodeWidget>();
    for (const bool withNotes : {false, true}) {
        SCOPED_TRACE(withNotes ? "with notes" : "without a note");
        widget.Set(Logic::Music::MusicId(0), Sheet(withNotes)->ToMessage());
        EXPECT_EQ(Greyed(row, "Play"), !withNotes);
        EXPECT_EQ(Greyed(row, "Share"), !withNotes);
        EXPECT_FALSE(Greyed(row, "Edit")) << "an empty sheet is still there to be written";
    }
}

} // namespace
} // namespace Tarvish::Testing
