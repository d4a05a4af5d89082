#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Device.h"
#include "engine/templates/Templates.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

/// A world camera that draws into a picture with a depth of its own, 100 x 100 world units on 100 pixels: a red
/// ground behind, a green figure before it on the left, and a half-transparent blue pane over all, which is drawn
/// over the opaque draws and so never kept.
class KeptStillTest : public testing::Test {
protected:
    void SetUp() override {
        WriteContent("still.xml", R"(<Node><Node name="World" position="0 0 -100">
            <Camera orthographic="true" orthographic-size="50" mask="Default" background="#404040"/></Node>
            <Node name="Ground" position="0 0 10" scale="100 60 1"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #ff0000"/></Node>
            <Node name="Figure" position="-20 0 0" scale="10 20 1"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #00ff00"/></Node>
            <Node position="10 10 -5" scale="30 70 1"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit/Transparent; _Color: #0000ff80"/></Node>
            </Node>)");
    }
    void TearDown() override { Camera::SetKeepingStill(false); }

    /// Plays the figure's moves, a frame each, and reads the world's picture after each.
    std::vector<Image> Play(bool keeping, const std::vector<std::function<void(Node&)>>& moves) {
        Node* root = Templates::Instantiate("still");
        Camera* world = root->Find("World")->Get<Camera>();
        world->Target = std::make_shared<RenderTexture>(100, 100, RenderTexture::Depth::DepthAndStencil);
        Camera::SetKeepingStill(keeping);
        std::vector<Image> pictures;
        for (const auto& move : moves) {
            move(*root);
            _display.Shoot();
            pictures.push_back(Device::ReadPixels(world->Target.get()));
        }
        Camera::SetKeepingStill(false);
        root->DestroyNow();
        return pictures;
    }

    static void ExpectSame(const Image& actual, const Image& expected) {
        int unlike = 0;
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x) unlike += actual.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(unlike, 0);
    }

    Display _display{100, 100};
};

TEST_F(KeptStillTest, AWorldAtRestIsCopiedFromItsKeptPictureAndMendedWhereAFigureMoves) {
    const auto stay = [](Node&) {};
    const auto step = [](Node& root) {
        Node* figure = root.Find("Figure");
        figure->SetLocalPosition(figure->LocalPosition() + Vector3(1, 0, 0));
    };
    const auto behind = [](Node& root) { root.Find("Figure")->SetLocalPosition({-20, 0, 20}); };
    const std::vector<std::function<void(Node&)>> moves{stay, stay, stay, step, step, stay, behind, stay};

    const std::vector<Image> drawn = Play(false, moves);
    const CameraPass::StillCounts before = CameraPass::StillTotals();
    const std::vector<Image> kept = Play(true, moves);
    const CameraPass::StillCounts after = CameraPass::StillTotals();
    // The first frame has none before it, the second keeps its picture, and the rest are copied from it.
    EXPECT_EQ(after.Whole - before.Whole, 1);
    EXPECT_EQ(after.Kept - before.Kept, 1);
    EXPECT_EQ(after.Mended - before.Mended, std::ssize(moves) - 2);
    for (size_t frame = 0; frame < moves.size(); ++frame) {
        SCOPED_TRACE(Concat("frame ", frame));
        ExpectSame(kept[frame], drawn[frame]);
    }
    // Where the figure stood at first, the ground shows again once it has gone behind it.
    EXPECT_EQ(kept.back().Pixel(30, 50), Color(1, 0, 0));
}

TEST_F(KeptStillTest, AChangeOverMuchOfThePictureDrawsItWholeUntilItHoldsStillAgain) {
    const auto stay = [](Node&) {};
    const auto grow = [](Node& root) { root.Find("Figure")->SetLocalScale({90, 90, 1}); };
    const auto turn = [](Node& root) { root.Find("World")->Get<Camera>()->OrthographicSize = 40; };
    const std::vector<std::function<void(Node&)>> moves{stay, stay, grow, stay, stay, turn, stay, stay};

    const std::vector<Image> drawn = Play(false, moves);
    const CameraPass::StillCounts before = CameraPass::StillTotals();
    const std::vector<Image> kept = Play(true, moves);
    const CameraPass::StillCounts after = CameraPass::StillTotals();
    // Whole at the start, at the figure's growth and at the view's change; kept anew in the frame after each.
    EXPECT_EQ(after.Whole - before.Whole, 3);
    EXPECT_EQ(after.Kept - before.Kept, 3);
    EXPECT_EQ(after.Mended - before.Mended, 2);
    for (size_t frame = 0; frame < moves.size(); ++frame) {
        SCOPED_TRACE(Concat("frame ", frame));
        ExpectSame(kept[frame], drawn[frame]);
    }
}

TEST_F(KeptStillTest, NothingIsKeptWhileTheWorldDoesNotRest) {
    const CameraPass::StillCounts before = CameraPass::StillTotals();
    Play(false, std::vector<std::function<void(Node&)>>(4, [](Node&) {}));
    const CameraPass::StillCounts after = CameraPass::StillTotals();
    EXPECT_EQ(after.Whole + after.Kept + after.Mended, before.Whole + before.Kept + before.Mended);
}

} // namespace
} // namespace Tarvish
