/*
 * Drags the parts of a note's overlay and checks the begin and end ticks it reports, then checks
 * the list that offers the notes sounding at once. Each editor test builds the overlay from
 * markup, subscribes to its change event, shows it on the first note of a sheet and runs a frame
 * before dragging. Drag leaves the button down, so a test can look at the overlay in mid-drag and
 * then choose how the drag ends.
 */
#include "ui/screens/music/MusicNoteEditor.h"
#include "logic/music/Music.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/music/MusicNoteSelector.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;
using Logic::Music::Note;

// The handles lie under the names that the editor's attributes give, and the tests find them by
// the same names.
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

        // 70 pixels to the left are two whole terms, so a release has a change to report. The
        // count is read after Hide, which shows that closing the overlay does not report the drag
        // that the lost focus dropped.
        Drag(ScreenCenterOf(Named("End")), {-70, 0});
        if (lost)
            LoseFocusAndComeBack();
        else
            Release();
        editor.Hide();
        EXPECT_EQ(changes, lost ? 0 : 1);
    }
}

/// A drag on one part of the overlay of a beat-long note at tick 0, then a release, then the overlay closed: the edit
/// reported, or none. A term is 30 pixels and 12 ticks at the default division.
struct Edit {
    const char* Name;
    /// A handle, or none for the body.
    const char* Part;
    float Pixels;
    // Begin and end tick of the edited note; a pair of -1 stands for a deleted note, and no value
    // means that no change is reported.
    std::optional<std::pair<int, int>> Reported;
    /// Another note of the pitch that starts where this one ends.
    bool NextNoteAtTheEnd = false;
};

TEST(MusicNoteEditor, MovesAndStretchesANoteByWholeTermsWithinItsBeatAndNeighbours) {
    // The note runs from tick 0 to 192. Pixels count in whole terms, cut towards zero: 30 give 12
    // ticks, 29 give none in either direction. 510 pixels are 17 terms or 204 ticks, which takes
    // the start past the end. With a next note at 192, moving the body by 24 ticks shifts the
    // begin while the end stays at 192.
    const Edit edits[] = {
        {"the body a term later", nullptr, 30, std::pair(12, 204)},
        {"the body less than a term", nullptr, 29, std::nullopt},
        {"the body less than a term back", nullptr, -29, std::nullopt},
        {"the end two terms sooner", "End", -60, std::pair(0, 168)},
        {"the end past a beat", "End", 60, std::nullopt},
        {"the start past the end, which deletes it", "Start", 510, std::pair(-1, -1)},
        {"the end where the next note begins", "End", 60, std::nullopt, true},
        {"the body against the next note, which shortens it", nullptr, 60, std::pair(24, 192), true},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        Node& overlay = *MakeInterface(Editor);
        auto& editor = *overlay.Get<MusicNoteEditor>();
        auto music = std::make_shared<Music>();
        music->Notes = {{.Midi = 60, .Tick = 0, .Volume = 1}, {.Midi = 60, .Tick = music->Division, .On = false}};
        // The next note has no closing entry; its start at tick 192 is enough to limit the edit.
        if (edit.NextNoteAtTheEnd) music->Notes.push_back({.Midi = 60, .Tick = music->Division, .Volume = 1});
        std::vector<std::pair<int, int>> reported;
        editor.Changed.Add(&editor, [&](Note, int begin, Note, int end) { reported.emplace_back(begin, end); });
        editor.Show(music, music->Notes.front(), {});
        RunFrames();

        const Node& part = edit.Part ? *overlay.Find(edit.Part) : overlay;
        Drag(ScreenCenterOf(part), {edit.Pixels, 0});
        RunFrames();
        // False also when no report is expected, as an empty optional equals no pair. A collapsed
        // note turns the overlay invisible while the button is still down, and the note itself is
        // let go after the release.
        const bool collapsed = edit.Reported == std::pair(-1, -1);
        EXPECT_EQ(editor.GetAlpha(), collapsed ? 0 : 1);
        Release();
        RunFrames();
        EXPECT_EQ(editor.Current().has_value(), !collapsed) << "a note squeezed to nothing closes the overlay";
        editor.Hide();
        if (edit.Reported)
            EXPECT_THAT(reported, testing::ElementsAre(*edit.Reported));
        else
            EXPECT_THAT(reported, testing::IsEmpty());
        overlay.Destroy();
    }
}

TEST(MusicNoteSelector, ListsTheNotesSoundingAtOnceHighestFirstAndTellsTheOneChosen) {
    auto& selector = *MakeInterface(R"(<Node name="Selector" size="120 0" pivot="top">
        <MusicNoteSelector items="Item"/>
        <Node name="Item" size="120 40" collider="true"><Node name="Label" anchor="fill"><UILabel/></Node></Node>
    </Node>)")
                          ->Get<MusicNoteSelector>();
    std::vector<int> chosen;
    selector.NoteSelected.Add(&selector, [&](const Note& note) { chosen.push_back(note.Midi); });
    // Added out of order, so the order of the names below comes from the selector: 67, 64 and 60
    // are G, E and C.
    for (const int pitch : {60, 67, 64}) selector.Add({.Midi = pitch, .Tick = 0, .Volume = 1});
    selector.Show();
    RunFrames();

    std::vector<std::string> names;
    std::vector<float> heights;
    for (const UILabel* label : selector.GetNode()->GetAllInChildren<UILabel>()) {
        names.push_back(label->GetText());
        heights.push_back(ScreenCenterOf(*label->GetNode()).y);
    }
    EXPECT_THAT(names, testing::ElementsAre("G", "E", "C"));
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater{})) << "stacked downwards";
    // Three rows of 40 each; the markup starts the selector at a height of 0.
    EXPECT_EQ(selector.GetNode()->Get<UIWidget>()->Height(), 120);

    // The second label is the E, pitch 64. The click goes to its parent, the row that carries the
    // collider.
    Click(*selector.GetNode()->GetAllInChildren<UILabel>().at(1)->GetNode()->Parent());
    RunFrames();
    EXPECT_THAT(chosen, testing::ElementsAre(64));
    EXPECT_TRUE(selector.GetNode()->IsActive()) << "the editor closes it when it takes the note";
}

} // namespace
} // namespace Tarvish::Testing
