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
    board.canvas->DrawAt({2, 2});
    board.canvas->EndStroke();
    Named<SelectableButton>("Undo").Clicked.Raise();
    EXPECT_EQ(board.At(2, 2), Red);
    EXPECT_EQ(board.At(4, 2), Clear);
    EXPECT_FALSE(board.Disabled("Redo"));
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
    EXPECT_EQ(board.canvas->History().Entries().size(), 32u * 32u);
}

TEST(DrawableCanvas, AWideBoardKeepsItsPixelsSquareAndZoomStaysInBounds) {
    Board board(64, 32);
    const auto& picture = *Named<UITexture>("Picture").GetNode()->Get<UITexture>();
    EXPECT_EQ(picture.Width(), 2 * picture.Height());
    InputCommandMessage pinch{.Command = InputCommand::GestureZoom, .GestureVector = {0, 0, 5}};
    board.canvas->OnGestureZoomProcess(pinch);
    EXPECT_FLOAT_EQ(board.canvas->CurrentZoomScale(), DrawableCanvas::MaxZoom);
    pinch.GestureVector.z = -0.9f;
    for (int times = 0; times < 5; ++times) board.canvas->OnGestureZoomProcess(pinch);
    EXPECT_FLOAT_EQ(board.canvas->CurrentZoomScale(), DrawableCanvas::MinZoom);
    const Vector3 before = board.canvas->GetNode()->LocalPosition();
    board.canvas->OnGestureMoveProcess({.Command = InputCommand::GestureTwoFingerDrag, .GestureVector = {50, 50, 0}});
    EXPECT_EQ(board.canvas->GetNode()->LocalPosition(), before);
}

} // namespace
} // namespace Tarvish::UI
