// The statue editor on a small tree of eight voxels an edge, seen on its third layer.
#include "Samples.h"

#include "engine/templates/Templates.h"
#include "logic/statue/VoxelStatueFile.h"
#include "ui/framework/preview/UIModelRenderBuilder.h"
#include "ui/screens/statue/VoxelStatueEditorGroup.h"
#include "ui/screens/statue/VoxelStatueEditorWidget.h"

namespace Tarvish::Gallery {

namespace {

// The drawing in Tree is written for this size: its coordinates stay within 0 to 7.
constexpr int Edge = 8;
// The three voxel values are different from each other and from 0, which Tree uses to clear the
// statue.
constexpr std::uint8_t Trunk = 10;
constexpr std::uint8_t Leaves = 22;
constexpr std::uint8_t Blossom = 14;

// Loads a statue of the right size and clears it, so that only what is drawn below remains.
std::shared_ptr<VoxelStatue> Tree() {
    auto statue = std::make_shared<VoxelStatue>(VoxelStatueFile::Load(Edge));
    std::ranges::fill(statue->Bytes, 0);
    // Two columns that touch along an edge, at (3, 3) and (4, 4), for y from 0 to 3.
    for (int y = 0; y < 4; ++y) statue->SetVoxel(3, y, 3, Trunk), statue->SetVoxel(4, y, 4, Trunk);
    // The crown starts at y 3, where the trunk still stands, and overwrites its top voxels there.
    for (int y = 3; y < 8; ++y) {
        // A reach of 3 covers 1 to 6, and a reach of 2, for the top two layers, covers 2 to 5.
        const int reach = y < 6 ? 3 : 2;
        // The sums scatter gaps and blossoms in a fixed pattern, so each run draws the same tree.
        // At (1, 3, 1) the sum is 5 and the voxel stays empty; at (3, 3, 1) it is 7, and 21 + 3 +
        // 3 = 27 divides by 9, which makes a blossom.
        for (int x = 4 - reach; x < 4 + reach; ++x)
            for (int z = 4 - reach; z < 4 + reach; ++z)
                if ((x + y + z) % 5 != 0) statue->SetVoxel(x, y, z, (x * 7 + z * 3 + y) % 9 == 0 ? Blossom : Leaves);
    }
    return statue;
}

void ShowTree(Node& screen) {
    // The model stages are made only when no builder exists, so a second run doesn't add another
    // set.
    if (!UIModelRenderBuilder::HasInstance()) Templates::Instantiate("ui/model_stages");
    auto& group = *screen.Get<VoxelStatueEditorGroup>();
    // Closing first means Open starts afresh even if the group was open already. The layer is
    // selected last, once the editor has its statue.
    group.Close();
    group.Open(Tree());
    group.Editor().Select(VoxelStatueEditorWidget::PlaneType::Zx, 4);
}

const bool registered = AddSample("ui/screens/statue/VoxelStatueEditorGroup", ShowTree);

} // namespace

} // namespace Tarvish::Gallery
