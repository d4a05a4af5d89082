/*
 * Exercises the drawing tools on bare images, without a canvas or interface. A tool's data holds
 * its kind and style, the style picks a pattern of points, and a drawer or a fill writes these
 * into the image while noting each change in a history. FinishSequence closes the changes made so
 * far into one step, which Undo and Redo then apply to the image they are given.
 */
#include "engine/render/Image.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/screens/pixelart/tools/DrawHistory.h"
#include "ui/screens/pixelart/tools/Drawer.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"

#include <gmock/gmock.h>

namespace Tarvish::UI {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{0, 0, 0, 0};

// Any pixel that isn't fully zero counts, whatever its colour. The points come row by row from the
// top index, x running fastest.
std::vector<Point2> Painted(const Image& picture) {
    std::vector<Point2> points;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (!(DrawExtension::GetPixel(picture, x, y) == Clear)) points.push_back({x, y});
    return points;
}

TEST(PixelTools, ToolKindsAnswerAsTheirButtonsBehave) {
    struct Case {
        ToolType Type;
        bool Drawable, Radio, CheckBox, Preview;
    };
    // The eraser counts as not drawable although it changes pixels, which matters to the
    // eyedropper below. The last case casts a bare 9 to the type: Create must still return a tool
    // that reports that kind and acts as a radio button.
    for (const Case& tool :
         {Case{ToolType::Pen, true, true, false, true}, Case{ToolType::Brush, true, true, false, true},
          Case{ToolType::Eraser, false, true, false, true}, Case{ToolType::Eyedropper, false, true, false, false},
          Case{ToolType::Bucket, true, true, false, false}, Case{ToolType::Grid, false, false, true, false},
          Case{static_cast<ToolType>(9), false, true, false, false}}) {
        const auto made = ToolDatum::Create(tool.Type, "icon");
        EXPECT_EQ(made->Tool(), tool.Type);
        EXPECT_EQ(made->IsDrawable(), tool.Drawable) << static_cast<int>(tool.Type);
        EXPECT_EQ(made->IsRadioButton(), tool.Radio);
        EXPECT_EQ(made->IsCheckBoxButton(), tool.CheckBox);
        EXPECT_EQ(made->HasNodeStylePreview(), tool.Preview);
    }
    // The eraser swaps the chosen colour for transparency, so erasing is drawing with Clear and
    // the user's colour can stay as it is.
    EXPECT_EQ(ToolDatum::Create(ToolType::Eraser, "")->ChangeColorByTool(Red), Clear);
    EXPECT_EQ(ToolDatum::Create(ToolType::Pen, "")->ChangeColorByTool(Red), Red);
}

TEST(PixelTools, TheEyedropperRemembersOnlyADrawingTool) {
    auto eyedropper = ToolDatum::Create(ToolType::Eyedropper, "");
    const auto brush = ToolDatum::Create(ToolType::Brush, ""), eraser = ToolDatum::Create(ToolType::Eraser, "");
    eyedropper->SetPreviousDrawableTool(brush.get());
    EXPECT_EQ(eyedropper->PreviousDrawableTool(), ToolType::Brush);
    // An eraser, or no tool at all, doesn't leave the brush remembered: the answer falls back to
    // the pen.
    eyedropper->SetPreviousDrawableTool(eraser.get());
    EXPECT_EQ(eyedropper->PreviousDrawableTool(), ToolType::Pen);
    eyedropper->SetPreviousDrawableTool(nullptr);
    EXPECT_EQ(eyedropper->PreviousDrawableTool(), ToolType::Pen);
}

TEST(PixelTools, StylesStepWithoutWrapping) {
    PenToolDatum pen;
    // Styles are asked for by their distance from the present one. A new pen stands at its first,
    // so nothing lies at -1; two steps on it is at its last, and one more is refused instead of
    // starting over.
    EXPECT_FALSE(pen.HasStyle(-1));
    EXPECT_TRUE(pen.TrySwapStyle(2));
    EXPECT_EQ(pen.PenType, PenType::Size5);
    EXPECT_FALSE(pen.TrySwapStyle(1));
    BrushToolDatum brush;
    EXPECT_TRUE(brush.HasStyle(4));
    EXPECT_FALSE(brush.HasStyle(5));
    EXPECT_TRUE(brush.TrySwapStyle(3));
    EXPECT_EQ(brush.BrushType, BrushType::Bayer3);
    EXPECT_THROW(DrawExtension::GetPenPoint2(static_cast<PenType>(7)), std::out_of_range);
    EXPECT_EQ(DrawExtension::GetContourSquareSize(DrawExtension::GetBrushPoint2(BrushType::Bayer1)), Point2(2, 2));
    EXPECT_EQ(DrawExtension::GetContourSquareSize(DrawExtension::GetPenPoint2(PenType::Size5)), Point2(5, 5));
    EXPECT_EQ(DrawExtension::GetContourSquareSize({}), Point2(0, 0));
}

TEST(PixelTools, PatternsLandInsideThePictureAndInTheirCell) {
    Image picture(32, 32);
    DrawHistory history;
    // Of the 13 points of the diamond around the corner, 6 have no negative coordinate. The other
    // 7 are neither painted nor recorded, hence the 6 entries.
    PenDrawer().Draw(picture, 0, 0, 5, Red, DrawExtension::GetPenPoint2(PenType::Size5), history);
    EXPECT_THAT(Painted(picture), testing::UnorderedElementsAre(Point2(0, 0), Point2(1, 0), Point2(0, 1), Point2(2, 0),
                                                                Point2(0, 2), Point2(1, 1)));
    EXPECT_EQ(history.Entries().size(), 6u);

    // The dither lands at the same place of the cell wherever in it the finger is.
    for (const Point2 touch : {Point2(5, 7), Point2(4, 6)}) {
        Image dithered(32, 32);
        // The touch is brought back to the start of its 2 by 2 cell: for (5, 7), 5 - 5 % 2 is 4
        // and 7 - 7 % 2 is 6. The touch at (4, 6) is there already.
        BrushDrawer().Draw(dithered, touch.x, touch.y, 2, Red, DrawExtension::GetBrushPoint2(BrushType::Bayer1),
                           history);
        EXPECT_THAT(Painted(dithered), testing::ElementsAre(Point2(4, 6)));
    }
    // A pixel that has the colour already is neither written nor recorded.
    const size_t before = history.Entries().size();
    PenDrawer().Draw(picture, 0, 0, 1, Red, DrawExtension::GetPenPoint2(PenType::Size1), history);
    EXPECT_EQ(history.Entries().size(), before);
}

TEST(PixelTools, AFillTakesTheRegionInOneStepThatOneUndoGivesBack) {
    Image picture(8, 8);
    DrawHistory history;
    // A wall down column 3 keeps the fill to its left.
    for (int y = 0; y < 8; ++y) DrawExtension::SetPixel(picture, 3, y, Blue);
    DrawExtension::FloodFill(picture, 0, 0, Red, history);
    history.FinishSequence();
    // Three columns of eight pixels lie left of the wall. The wall was set directly on the image
    // and not recorded, so undoing the fill leaves its 8 pixels standing.
    EXPECT_EQ(history.Entries().size(), 24u);
    EXPECT_EQ(DrawExtension::GetPixel(picture, 2, 7), Red);
    EXPECT_EQ(DrawExtension::GetPixel(picture, 4, 0), Clear);
    history.Undo(picture);
    EXPECT_EQ(Painted(picture).size(), 8u);
    EXPECT_FALSE(history.CanUndo());

    // The colour that the region has already changes nothing.
    DrawHistory untouched;
    // The wall is still blue after the undo, so this fill starts on a pixel of its own colour and
    // must leave the history empty.
    DrawExtension::FloodFill(picture, 3, 3, Blue, untouched);
    EXPECT_FALSE(untouched.HasHistory());

    Image empty(32, 32);
    DrawExtension::FloodFill(empty, 10, 10, Red, history);
    EXPECT_EQ(Painted(empty).size(), 32u * 32u);
}

TEST(PixelTools, UndoGivesAStrokesOldestColourAndANewChangeEndsTheRedoPath) {
    Image picture(4, 4);
    DrawHistory history;
    // Add only notes the old and new colour; the image is changed separately, so the two calls go
    // in pairs. Both changes fall into one step, from clear through red to blue, and undo has to
    // end at clear and redo at blue.
    history.Add(1, 1, Clear, Red);
    DrawExtension::SetPixel(picture, 1, 1, Red);
    history.Add(1, 1, Red, Blue);
    DrawExtension::SetPixel(picture, 1, 1, Blue);
    history.FinishSequence();
    history.Undo(picture);
    EXPECT_EQ(DrawExtension::GetPixel(picture, 1, 1), Clear);
    EXPECT_TRUE(history.CanRedo());
    history.Redo(picture);
    EXPECT_EQ(DrawExtension::GetPixel(picture, 1, 1), Blue);
    history.Undo(picture);
    // The two undone entries go as soon as a new one is added, even before its step is finished,
    // which leaves 1 entry and not 3.
    history.Add(2, 2, Clear, Red);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Entries().size(), 1u);
}

TEST(PixelTools, ALongHistoryLosesWholeOldSteps) {
    DrawHistory history;
    // FinishSequence sits in the loop's increment, so each entry becomes a step of its own. The
    // next loop leaves it out and makes a single step of 201 entries.
    for (int index = 0; index < 4000; ++index, history.FinishSequence()) history.Add(0, 0, Clear, Red);
    for (int index = 4000; index <= 4200; ++index) history.Add(0, 0, Clear, Red);
    history.FinishSequence();
    for (int index = 4201; index < 8193; ++index, history.FinishSequence()) history.Add(0, 0, Clear, Red);
    // In all 4000 + 201 + 3992 = 8193 entries were added, and the 3992 newest remain. The long
    // step went as a whole, since half of it could not be undone properly. The cursor has to move
    // back by as much as was removed, or it would point past the end.
    EXPECT_EQ(history.Entries().size(), 3992u);
    EXPECT_EQ(history.Cursor(), 3992);
}

} // namespace
} // namespace Tarvish::UI
