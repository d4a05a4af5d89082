/*
 * Drives a canvas inside a built interface with touches, fills, erasing, undo and gestures, and
 * reads the outcome from its pixels, its history and the state of its buttons. A stroke is a run
 * of DrawAt calls closed by EndStroke, and one press of Undo takes back the whole run. Each test
 * builds its own Board, which must make the interface before it can look the canvas up by name.
 */
#include "ui/screens/pixelart/DrawableCanvas.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/input/InputCommand.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "support/toolkit/PixelCanvas.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/screens/pixelart/tools/DrawExtension.h"
#include "ui/screens/pixelart/tools/ToolDatum.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <gtest/gtest.h>

namespace Tarvish::UI {
namespace {

using namespace Testing;

constexpr Color32 Red{255, 0, 0, 255}, Clear{0, 0, 0, 0};

// The canvas belongs to the interface and is only pointed to here, while the pen is owned here and
// lent to the canvas as a raw pointer. The pen must therefore outlive its use as the current tool.
struct Board {
    DrawableCanvas* canvas;
    std::unique_ptr<ToolDatum> pen = ToolDatum::Create(ToolType::Pen, "icon_pixel_pen");

    explicit Board(int width = 32, int height = 32) {
        MakeInterface(PixelCanvas);
        canvas = &Named<DrawableCanvas>("Board");
        canvas->SetCanvas(DrawExtension::MakeEmptyTexture(width, height));
        canvas->SetCurrentTool(pen.get());
        canvas->CurrentColor = Red;
        RunFrames();
    }
    Color32 At(int x, int y) const { return DrawExtension::GetPixel(canvas->Canvas()->Pixels(), x, y); }
    bool Disabled(std::string_view button) const { return Named<SelectableButton>(button).IsDisabled(); }
};

TEST(DrawableCanvas, AFastDragFillsTheGapAndATouchTwiceRecordsNothing) {
    Board board;
    board.canvas->DrawAt({0, 0});
    // No EndStroke comes between the two touches, so they are one stroke and the pixels from 1 to
    // 9 are filled in between.
    board.canvas->DrawAt({10, 0});
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(board.At(x, 0), Red) << x;
    EXPECT_EQ(board.At(11, 0), Clear);
    const size_t entries = board.canvas->History().Entries().size();
    board.canvas->DrawAt({10, 0});
    EXPECT_EQ(board.canvas->History().Entries().size(), entries);
    EXPECT_TRUE(board.canvas->IsRequiringSave);
}

TEST(DrawableCanvas, UndoGivesBackWhatAStrokeCrossedAndANewStrokeEndsRedo) {
    Board board;
    board.canvas->DrawAt({2, 2});
    board.canvas->EndStroke();
    board.canvas->CurrentColor = {0, 0, 255, 255};
    // Across (2, 2) and back over it.
    board.canvas->DrawAt({0, 2});
    board.canvas->DrawAt({4, 2});
    // The stroke turns (2, 2) from red to blue on the way out and meets it again on the way back.
    // Undo must bring back the red from before the stroke, not the blue that the second crossing
    // found.
    board.canvas->DrawAt({2, 2});
    board.canvas->EndStroke();
    Named<SelectableButton>("Undo").Clicked.Raise();
    EXPECT_EQ(board.At(2, 2), Red);
    EXPECT_EQ(board.At(4, 2), Clear);
    EXPECT_FALSE(board.Disabled("Redo"));
    // The change itself drops the undone stroke, before any EndStroke. Undo stays enabled because
    // the first stroke is still in the history.
    board.canvas->DrawAt({8, 8});
    EXPECT_TRUE(board.Disabled("Redo"));
    EXPECT_FALSE(board.Disabled("Undo"));
}

TEST(DrawableCanvas, ABucketFillIsOneStepAndClearingRecordsEveryPixel) {
    Board board;
    board.canvas->FillBucket(5, 5, Red);
    EXPECT_EQ(board.At(31, 31), Red);
    Named<SelectableButton>("Undo").Clicked.Raise();
    EXPECT_EQ(board.At(31, 31), Clear);
    EXPECT_TRUE(board.Disabled("Undo"));
    board.canvas->ClearCanvas();
    // Undo has already left the board clear, yet the history holds one entry for each of the 1024
    // pixels. Had the undone fill's entries stayed beside those of the clearing, there would be
    // 2048.
    EXPECT_EQ(board.canvas->History().Entries().size(), 32u * 32u);
}

TEST(DrawableCanvas, TheEraserClearsThePensPatternOfItsSizeWhateverTheColour) {
    constexpr Color32 Blue{0, 0, 255, 255};
    Board board;
    auto& pen = static_cast<PenToolDatum&>(*board.pen);
    const auto rubber = ToolDatum::Create(ToolType::Eraser, "icon_pixel_eraser");
    auto& eraser = static_cast<PenToolDatum&>(*rubber);
    // The centres lie far enough apart, and from the edges, that no pattern is clipped or overlaps
    // another. The count at the end can therefore be a plain sum of the pattern sizes.
    const std::pair<PenType, Point2> strokes[] = {
        {PenType::Size1, {5, 5}}, {PenType::Size3, {15, 15}}, {PenType::Size5, {25, 25}}};
    for (const auto& [size, at] : strokes) {
        pen.PenType = size;
        board.canvas->DrawAt(at);
        board.canvas->EndStroke();
    }
    // What the pen painted, before everything around it turns blue.
    std::vector<bool> painted;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) painted.push_back(board.At(x, y) == Red);
    // After this fill no clear pixel is left around the patterns, so one found later is the
    // eraser's work.
    board.canvas->FillBucket(0, 0, Blue);
    board.canvas->SetCurrentTool(rubber.get());
    // The colour chosen stays red; the eraser paints transparency with it all the same.
    for (const auto& [size, at] : strokes) {
        eraser.PenType = size;
        board.canvas->DrawAt(at);
        board.canvas->EndStroke();
    }
    int cleared = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(board.At(x, y) == Clear, painted[static_cast<size_t>(y * 32 + x)]) << x << ", " << y;
            cleared += board.At(x, y) == Clear;
        }
    EXPECT_EQ(cleared, 1 + static_cast<int>(DrawExtension::GetPenPoint2(PenType::Size3).size() +
                                            DrawExtension::GetPenPoint2(PenType::Size5).size()));
    // The eraser is declared after the board and so is destroyed before it; the canvas gets its
    // pen back while both still exist.
    board.canvas->SetCurrentTool(board.pen.get());
}

TEST(DrawableCanvas, AWideBoardKeepsItsPixelsSquareAndZoomStaysInBounds) {
    Board board(64, 32);
    const auto& picture = *Named<UITexture>("Picture").GetNode()->Get<UITexture>();
    EXPECT_EQ(picture.Width(), 2 * picture.Height());
    InputCommandMessage pinch{.Command = InputCommand::GestureZoom, .GestureVector = {0, 0, 5}};
    board.canvas->OnGestureZoomProcess(pinch);
    EXPECT_FLOAT_EQ(board.canvas->CurrentZoomScale(), DrawableCanvas::MaxZoom);
    pinch.GestureVector.z = -0.9f;
    // Five pinches inwards go well past the lower bound, so the scale has to stop there. At that
    // smallest zoom the drag below must not move the board.
    for (int times = 0; times < 5; ++times) board.canvas->OnGestureZoomProcess(pinch);
    EXPECT_FLOAT_EQ(board.canvas->CurrentZoomScale(), DrawableCanvas::MinZoom);
    const Vector3 before = board.canvas->GetNode()->LocalPosition();
    board.canvas->OnGestureMoveProcess({.Command = InputCommand::GestureTwoFingerDrag, .GestureVector = {50, 50, 0}});
    EXPECT_EQ(board.canvas->GetNode()->LocalPosition(), before);
}

} // namespace
} // namespace Tarvish::UI
