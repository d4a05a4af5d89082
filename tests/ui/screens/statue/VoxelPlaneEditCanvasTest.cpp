/*
 * Paints on the statue editor's canvas and checks both results of each stroke: the voxels written
 * to the statue and the pixels of the picture. The chosen plane and layer decide which voxel a
 * column and a row reach, so the tests read the statue back with translated coordinates. Most
 * strokes go to the canvas by direct call; the last test sends them through the mouse.
 */
#include "ui/screens/statue/VoxelPlaneEditCanvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "logic/statue/VoxelStatue.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/statue/VoxelStatueEditorGroup.h"
#include "ui/screens/statue/VoxelStatueEditorWidget.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Plane = VoxelStatueEditorWidget::PlaneType;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// The editor on a statue of four voxels an edge, painted with a palette of two colours.
class StatueEditor : public testing::Test {
protected:
    // The test shares ownership of the statue it opens, so what the canvas writes can be read
    // straight from Statue.
    void SetUp() override {
        StartScreens({"statue/"});
        Frame::Step(0.05);
        // 64 zero bytes are 4 x 4 x 4 empty voxels. Colours count from 1: 1 is Red, 2 is Blue, and
        // 0 empties a voxel.
        Statue = std::make_shared<VoxelStatue>(
            VoxelStatue{.Bytes = std::vector<std::uint8_t>(64), .Size = {4, 4, 4}, .Colors = {Red, Blue}});
        Group().Open(Statue);
        Frame::Step(0.05);
    }
    static VoxelStatueEditorGroup& Group() { return *UIManager::FindScript<VoxelStatueEditorGroup>(); }
    static VoxelStatueEditorWidget& Editor() { return Group().Editor(); }
    static VoxelPlaneEditCanvas& Canvas() { return Editor().Canvas(); }
    static Color Shown(int column, int row) { return Canvas().Picture()->Pixels().Pixel(column, row); }

    std::shared_ptr<VoxelStatue> Statue;
};

TEST_F(StatueEditor, PaintsTheChosenLayerAndShowsTheOneBelowThrough) {
    ASSERT_EQ(Canvas().Columns(), 4);
    EXPECT_TRUE(Canvas().SetPixel(1, 2, 1));
    EXPECT_FALSE(Canvas().SetPixel(1, 2, 1)) << "the voxel holds that colour already";
    EXPECT_EQ(Statue->GetVoxel(1, 0, 2), 1) << "the bottom layer spans x and z";
    EXPECT_EQ(Shown(1, 2), Red);

    // Layer 1 is still empty here, so cell (1, 2) shows the red of layer 0 with its alpha of 1
    // halved.
    Editor().Select(Plane::Zx, 1);
    EXPECT_NEAR(Shown(1, 2).a, 0.5f, 0.01f) << "the layer below shows at half strength";
    EXPECT_EQ(Shown(0, 0).a, 0.f);
    Canvas().SetPixel(1, 2, 2);
    EXPECT_EQ(Statue->GetVoxel(1, 1, 2), 2);
    EXPECT_EQ(Shown(1, 2), Blue);
    // Emptying shows clear until the layer is drawn again, when the one below shows through once more.
    Canvas().SetPixel(1, 2, 0);
    EXPECT_EQ(Shown(1, 2).a, 0.f);
    Editor().Select(Plane::Zx, 1);
    EXPECT_NEAR(Shown(1, 2).a, 0.5f, 0.01f);
}

TEST_F(StatueEditor, CountsTheUprightLayersFromTheSideTheyAreSeenFrom) {
    Editor().Select(Plane::Xy, 0);
    Canvas().SetPixel(2, 3, 1);
    // Layers count down the z axis: layer 0 of an edge of four is z = 3.
    EXPECT_EQ(Statue->GetVoxel(2, 3, 3), 1) << "the first upright layer along z is the farthest";
    Editor().Select(Plane::Yz, 0);
    Canvas().SetPixel(1, 2, 2);
    EXPECT_EQ(Statue->GetVoxel(3, 1, 2), 2) << "along x, columns are y and rows z";
    for (int layer : {0, 1, 2, 3}) {
        Editor().Select(Plane::Xy, layer);
        // The floor reads back as it was chosen, not as the turned depth: 0 stays 0 though its
        // voxels lie at z = 3.
        EXPECT_EQ(Editor().SelectedFloor(), layer);
    }
}

TEST_F(StatueEditor, AQuickDiagonalDragPaintsTheCellsBetweenAndAStrokeWithinOneCellChangesOnce) {
    const Node& picture = *Canvas().GetNode()->FindDescendant("Picture");
    const Box2 box = picture.Get<UIRect>()->LocalBox();
    const auto cell = [&](int column, int row) {
        // The half aims at the middle of a cell: column 3 gives 3.5 / 4 = 0.875 of the picture's
        // width.
        const Vector2 at{(column + 0.5f) / 4, (row + 0.5f) / 4};
        return NodeSpace::ToScreen(picture, box.Min + at * box.Size());
    };
    int changes = 0;
    Canvas().Changed.Add(&Sandbox::Current(), [&] { ++changes; });

    MoveMouse(cell(0, 0));
    SetKey(KeyCode::Mouse0, true);
    EXPECT_EQ(changes, 1);
    // One move skips the cells between, so the canvas has to fill in the line itself.
    MoveMouse(cell(3, 3));
    EXPECT_EQ(changes, 2) << "the whole jump is one change";
    for (const auto [column, row] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}})
        EXPECT_EQ(Statue->GetVoxel(column, 0, row), 1) << column << "," << row;
    EXPECT_EQ(Statue->GetVoxel(3, 0, 0), 0) << "off the line";
    Release();
    RunFrames();

    changes = 0;
    // Cell (2, 0) lies off the diagonal and is still empty, so the press has something to change.
    MoveMouse(cell(2, 0));
    SetKey(KeyCode::Mouse0, true);
    MoveMouse(cell(2, 0) + Vector2(2, 1));
    Release();
    RunFrames();
    EXPECT_EQ(changes, 1) << "a stroke that stays within one cell is painted once";
    // The count is not reset: the cell was painted just above, so it has to stay at 1.
    MoveMouse(cell(2, 0));
    SetKey(KeyCode::Mouse0, true);
    Release();
    RunFrames();
    EXPECT_EQ(changes, 1) << "a press on a cell of the chosen colour changes nothing";
}

} // namespace
} // namespace Tarvish::Testing
