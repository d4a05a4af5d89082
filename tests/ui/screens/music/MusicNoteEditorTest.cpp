#include "ui/screens/music/MusicNoteEditor.h"
#include "logic/music/Music.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;
using Logic::Music::Note;

constexpr const char* Editor = R"(<Node name="Editor" size="30 22" pivot="left" collider="true">
    <MusicNoteEditor left-button="Start" right-button="End" name-label="Label"/>
    <Node name="Label" anchor="fill 8 0"><UILabel/></Node>
    <Node name="Start" size="14 30" anchor="left -6 0" collider="true"/>
    <Node name="End" size="14 30" anchor="right 6 0" collider="true"/>
</Node>)";

TEST(MusicNoteEditor, AHandleThatTheLostFocusLetsGoOfLeavesTheNoteAsItWas) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "let go by the lost focus" : "let go by the player");
        auto& editor = *MakeInterface(Editor)->Get<MusicNoteEditor>();
        auto music = std::make_shared<Music>();
        music->Notes = {{.Midi = 60, .Tick = 0, .Volume = 1}, {.Midi = 60, .Tick = music->Division, .On = false}};
        int changes = 0;
        editor.Changed.Add(&editor, [&](Note, int, Note, int) { ++changes; });
        editor.Show(music, music->Notes.front(), {});
        RunFrames();

        Drag(ScreenCenterOf(Named("End")), {-70, 0});
        if (lost)
            LoseFocusAndComeBack();
        else
            Release();
        editor.Hide();
        EXPECT_EQ(changes, lost ? 0 : 1);
    }
}

} // namespace
} // namespace Tarvish::Testing
