// The statue editor on the creative island: opened from the build panel, painted by a stroke across a layer and on
// layers of the other two planes, kept on the device and placed on a tile, all by pointer and keys.
#include "actors/player/PlayerBehavior.h"
#include "core/files/AppData.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/statue/VoxelStatueFile.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/BuildLocator.h"
#include "ui/screens/statue/VoxelPlaneEditCanvas.h"
#include "ui/screens/statue/VoxelStatueEditorGroup.h"
#include "ui/screens/statue/VoxelStatueEditorWidget.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "world/terrain/Util.h"

#include <array>

namespace Tarvish::Testing {
namespace {

// Counts both the canvas cells along a side and the voxels along an edge; the journey checks it
// against the opened statue before it paints.
constexpr int Edge = 8;
constexpr std::string_view Editor = "VoxelStatueEditorGroup/Content/Editor/";

/// Where the middle of a canvas cell shows on the screen.
Vector2 CellOnScreen(const Node& picture, int column, int row) {
    const auto corners = picture.Get<UIRect>()->WorldCorners();
    // Corner 0 is the origin of the cells, corner 3 lies along the columns and corner 1 along the
    // rows, so these are the steps of one cell.
    const Vector3 across = (corners[3] - corners[0]) / float(Edge);
    const Vector3 up = (corners[1] - corners[0]) / float(Edge);
    // The half puts the point in the middle of the cell and off its border: column 1 lies 1.5
    // eighths of the way across.
    const Vector3 point = corners[0] + across * (float(column) + 0.5f) + up * (float(row) + 0.5f);
    return Vector2(Camera::ForLayer(picture.Layer)->WorldToScreen(point));
}

} // namespace

JOURNEY(statue) {
    Road::ReachIsland(player);

    player.Step("opening the statue editor from the build panel");
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    player.Click(Player::Label("주거"));
    StructureSteps::ClickRecipe(player, "천막");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Statue");
    const Node& picture = player.WaitFor(Concat(Editor, "Canvas/Picture"));
    player.Wait(0.5);
    player.Look("editor");
    const auto& group = *UIManager::FindScript<VoxelStatueEditorGroup>();
    player.Expect(group.Statue() && group.Statue()->Size.X == Edge, "a statue of eight voxels an edge");

    player.Step("painting a stroke across the bottom layer");
    player.Click(Concat(Editor, "Palette/View/Color_4"));
    // Colours count from 0, so Color_4 is the fifth, and the same number is what a painted voxel
    // holds.
    const std::uint8_t colour = group.Editor().Canvas().Value;
    player.Expect(colour == 4, Concat("the fifth colour to be chosen, not ", int(colour)));
    // On the flat plane a column is x, a row is z and the layer is y, so this stroke covers voxels
    // 1, 0, 2 to 6, 0, 2.
    player.Drag(CellOnScreen(picture, 1, 2), CellOnScreen(picture, 6, 2), 0.3);
    player.Wait(0.3);
    // A reference, not a copy: the checks after later strokes read the statue as it is being
    // edited.
    const VoxelStatue& statue = *group.Statue();
    for (int x = 1; x <= 6; ++x)
        player.Expect(statue.GetVoxel(x, 0, 2) == colour, Concat("the stroke to paint ", x, ", 0, 2"));
    // Zero is an unpainted voxel. The two cells beside the stroke's ends show that it did not
    // spill over.
    player.Expect(statue.GetVoxel(0, 0, 2) == 0 && statue.GetVoxel(7, 0, 2) == 0, "the stroke to end where it ended");

    player.Step("painting the layer above, where the first shows through");
    player.Click(Concat(Editor, "Side/Floor/Stepper/Up"));
    player.Wait(0.2);
    player.Expect(group.Editor().SelectedFloor() == 1, "the second layer");
    player.Click(Concat(Editor, "Palette/View/Color_9"));
    player.ClickAt(CellOnScreen(picture, 3, 2));
    player.Wait(0.3);
    player.Expect(statue.GetVoxel(3, 1, 2) == 9, "a voxel on the second layer");
    player.Look("painted");

    player.Step("turning the layers upright, one way and then the other");
    // Upright layers count from the side they are seen from: the second is one in from the far face.
    struct Upright {
        // The plane expected after one more press of the stepper, the colour and cell to click,
        // and the voxel that the click should paint.
        VoxelStatueEditorWidget::PlaneType Plane;
        int Colour, Column, Row;
        std::array<int, 3> Voxel;
        const char* Look;
    };
    // The order of the two entries matters, as each pass presses the plane's stepper once. The
    // layer is not touched, so the second one is still expected: 8 - 2 = 6 on the axis that the
    // plane looks along. The colour bound here hides the stroke's colour until the loop ends.
    for (const auto& [plane, colour, column, row, voxel, look] :
         {Upright{VoxelStatueEditorWidget::PlaneType::Xy, 2, 5, 4, {5, 4, Edge - 2}, "painted_upright"},
          Upright{VoxelStatueEditorWidget::PlaneType::Yz, 6, 3, 5, {Edge - 2, 3, 5}, "painted_sideways"}}) {
        player.Click(Concat(Editor, "Side/Plane/Stepper/Up"));
        player.Wait(0.2);
        player.Expect(group.Editor().SelectedPlane() == plane, Concat("the plane ", static_cast<int>(plane)));
        player.Click(Concat(Editor, "Palette/View/Color_", colour));
        player.ClickAt(CellOnScreen(picture, column, row));
        player.Wait(0.3);
        player.Expect(statue.GetVoxel(voxel[0], voxel[1], voxel[2]) == colour,
                      Concat("a voxel at ", voxel[0], ", ", voxel[1], ", ", voxel[2]));
        player.Look(look);
    }

    player.Step("keeping the statue and placing it");
    player.Click(Concat(Editor, "Side/Preview/Picture"));
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    // Taken before the statue is confirmed, while the locator still stands on the tile, to compare
    // with the placed statue's position.
    const Point2 tile = BuildLocator::Instance()->WorldTilePos;
    const auto saved = AppData::ReadAllBytes(VoxelStatueFile::FileName);
    player.Expect(saved && saved->size() == Edge * Edge * Edge, "the statue file to hold 512 bytes");
    // One byte a voxel, x running fastest, then y, then z: voxel 1, 0, 2 is byte 1 + 8 * (0 + 8 *
    // 2) = 129, the first cell of the stroke.
    player.Expect(saved && (*saved)[1 + Edge * (0 + Edge * 2)] == char(colour), "the file to hold the stroke");
    if (player.IsMobile()) {
        player.Click("BuildGridGroup/Buttons/Confirm");
    } else {
        player.Press(KeyCode::E);
    }
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    const Node* placed = Scene::FindNamed("VoxelStatue");
    player.Expect(placed != nullptr, "the statue in the world");
    const Vector3 corner = Terrain::Util::TilePositionToClientPosition(tile);
    // Being less than one unit from the tile's position is enough, so the check does not hang on
    // exact floats.
    player.Expect(placed && glm::distance(placed->Position(), corner) < 1,
                  Concat("the statue on tile ", tile.ToString()));
    player.Wait(0.5);
    player.Look("placed");

    player.Step("finding the statue again in the editor");
    Road::ChooseFromMenu(player, "Craft");
    player.Click(Player::Label("주거"));
    StructureSteps::ClickRecipe(player, "천막");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Statue");
    player.WaitFor(Concat(Editor, "Canvas/Picture"));
    // The editor is looked up again, as it was opened anew, and the voxel from the second layer
    // shows that more than the first stroke was kept.
    player.Expect(UIManager::FindScript<VoxelStatueEditorGroup>()->Statue()->GetVoxel(3, 1, 2) == 9,
                  "the statue as it was kept");
}

} // namespace Tarvish::Testing
