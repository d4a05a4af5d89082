// The piano roll of the sheet editor: its grid as the view scrolls, and its compact mode that fits every row.
#include "engine/scene/Node.h"
#include "logic/music/Music.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicNote.h"
#include "ui/screens/music/MusicSheet.h"
#include "ui/screens/music/MusicSheetBackground.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Logic::Music::Music;

class SheetView : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"alarms/", "popups/", "music/"});
        auto* screen = UIManager::FindScript<MusicEditorGroup>();
        ASSERT_NE(screen, nullptr);
        screen->Open();
        RunFrames();
        Screen = screen;
        Sheet = screen->GetNode()->GetInChildren<MusicSheet>(Inactive::Include);
        ASSERT_NE(Sheet, nullptr);
    }

    MusicEditorGroup* Screen = nullptr;
    MusicSheet* Sheet = nullptr;
};

// The grid is one beat wider than the view and jumps back a beat at a time; it jumps only once its first line, a
// margin into the sheet, has passed the view's left edge by a whole beat, so no edge of the view is left bare.
TEST_F(SheetView, TheGridCoversTheViewsLeftEdgeAtEveryOffset) {
    auto& grid = *Sheet->GetNode()->GetInChildren<MusicSheetBackground>(Inactive::Include);
    struct Case {
        float Offset;
        /// How far left of the view's edge the grid's first line lies.
        float Before;
    } cases[] = {
        {0, -30}, {30, 0}, {480, 450}, {490, 460}, {510, 0}, {511, 1}, {600, 90}, {990, 0}, {1000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset);
        grid.SetOffset({c.Offset, 0});
        const float firstLine = static_cast<float>(MusicSheet::StartMargin) + grid.GetNode()->LocalPosition().x;
        EXPECT_FLOAT_EQ(c.Offset - firstLine, c.Before);
    }
}

// In compact mode every row from the lowest key to the highest fits the view, and the grid stays under the notes;
// switching the mode leaves the time in view where it was.
TEST_F(SheetView, TheCompactModeFitsEveryRowAndKeepsTheGridUnderTheNotes) {
    auto music = std::make_shared<Music>();
    for (const int pitch : {21, 57, 105, 108}) {
        music->Notes.push_back({.Midi = pitch, .Tick = 0, .Volume = 1});
        music->Notes.push_back({.Midi = pitch, .Tick = 96, .Volume = 0, .On = false});
    }
    // Ten beats on, so that the sheet scrolls.
    music->Notes.push_back({.Midi = 60, .Tick = 1920, .Volume = 1});
    music->Notes.push_back({.Midi = 60, .Tick = 2016, .Volume = 0, .On = false});
    Screen->OpenMusicSheet(music);
    RunFrames(2);
    Node& view = *Sheet->GetNode()->Find("View");
    const UIPanel& panel = *view.Get<UIPanel>();
    const auto bars = [&] {
        std::map<int, Box2> boxes;
        for (const MusicNote* bar : view.GetAllInChildren<MusicNote>())
            if (bar->GetNode()->IsActive()) boxes[bar->Note().Midi] = bar->BoxIn(&view);
        return boxes;
    };
    /// The keys whose bars stand wholly inside the view, from top to bottom.
    const auto inSight = [&] {
        const Vector4 clip = panel.FinalClipRegion();
        std::vector<int> shown;
        for (const auto& [pitch, box] : bars())
            if (box.Min.y >= clip.y - clip.w / 2 - 0.5f && box.Max.y <= clip.y + clip.w / 2 + 0.5f)
                shown.push_back(pitch);
        return shown;
    };
    ASSERT_EQ(bars().size(), 4u);
    EXPECT_LT(inSight().size(), 4u) << "at full size the rows run past the view";

    Sheet->GetNode()->Find("Over/Mode")->Get<Selectable>()->Clicked.Raise();
    RunFrames(2);
    EXPECT_EQ(inSight(), (std::vector<int>{21, 57, 105, 108})) << "every row in the view";
    const auto boxes = bars();
    // The octave lines mark the keys 21 to 105, as the bars of those keys stand.
    std::vector<float> octaves;
    for (Node* line : Sheet->GetNode()->Find("View/Notes/Grid")->Children())
        if (line->IsActive() && line->Name.starts_with("Octave"))
            octaves.push_back(line->Get<UIWidget>()->BoxIn(&view).Min.y);
    ASSERT_EQ(octaves.size(), 8u);
    const auto [lowest, highest] = std::ranges::minmax(octaves);
    const float rows = boxes.at(105).Center().y - boxes.at(21).Center().y;
    EXPECT_NEAR(highest - lowest, rows, 1.5f) << "the grid scaled as the notes, and once";

    // Switching the mode keeps the time in view.
    view.Get<UIScrollView>()->MoveRelative({-600, 0, 0});
    RunFrames(2);
    const float offset = Sheet->ScrollOffset();
    ASSERT_GT(offset, 500);
    Sheet->GetNode()->Find("Over/Mode")->Get<Selectable>()->Clicked.Raise();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Sheet->ScrollOffset(), offset);
    view.Get<UIScrollView>()->MoveRelative({600, 0, 0});
    RunFrames(2);
    EXPECT_LT(inSight().size(), 4u) << "back at full size";
}

} // namespace
} // namespace Tarvish::Testing
