#include "engine/render/ShowingTest.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Image.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

/// A screen of 100 x 100 on which a pixel is four world units: a red wall over the left of it, and behind the wall two
/// green quads (a figure) that share one test.
class ShowingTestTest : public testing::Test {
protected:
    void SetUp() override {
        WriteContent("scene.xml", R"(<Node><Node name="Eye" position="0 0 -500">
            <Camera orthographic="true" orthographic-size="200"/></Node>
            <Node name="Wall" position="-100 0 0" scale="300"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #ff0000"/></Node>
            <Node name="Body" position="-100 20 200" scale="40"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #00ff00"/></Node>
            <Node name="Head" position="-100 -20 200" scale="40"><MeshRenderer mesh="quad" material="shader: Tarvish/Unlit; _Color: #00ff00"/></Node>
            </Node>)");
        _root = Templates::Instantiate("scene");
        const auto test = std::make_shared<ShowingTest>();
        for (const char* part : {"Body", "Head"}) _root->Find(part)->Get<MeshRenderer>()->Showing = test;
    }

    /// Whether the figure's quads were drawn in a frame: its two quads are four triangles, the wall two and a box
    /// tested twelve.
    bool FigureDrawn() {
        const int64_t before = CameraPass::TrianglesDrawn();
        _picture = _display.Shoot();
        return (CameraPass::TrianglesDrawn() - before - 2) % 12 == 4;
    }

    Display _display{100, 100};
    Node* _root = nullptr;
    Image _picture;
};

TEST_F(ShowingTestTest, AFigureWhollyHiddenIsLeftOutUntilItStepsOutWhenItIsDrawnAtOnce) {
    EXPECT_TRUE(FigureDrawn()) << "drawn until the camera has an answer";
    bool leftOut = false;
    for (int frame = 0; frame < 4 && !leftOut; ++frame) {
        leftOut = !FigureDrawn();
        EXPECT_EQ(CountPixels(_picture, Green), 0);
        EXPECT_EQ(_picture.Pixel(25, 50), Red);
    }
    EXPECT_TRUE(leftOut) << "left out once found hidden";
    // Out past the wall's edge, beyond the margin of the box that was tested: drawn in that very frame.
    _root->Find("Head")->SetPosition({150, -20, 200});
    EXPECT_TRUE(FigureDrawn());
    EXPECT_GT(CountPixels(_picture, Green), 0);
}

TEST_F(ShowingTestTest, AFigureThatShowsInPartIsDrawnAndOneFoundHiddenIsDrawnAgainOnceTheCameraMoves) {
    _root->Find("Body")->SetPosition({60, 20, 200});
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_TRUE(FigureDrawn()) << "frame " << frame;
        EXPECT_GT(CountPixels(_picture, Green), 0);
    }
    _root->Find("Body")->SetPosition({-100, 20, 200});
    bool leftOut = false;
    for (int frame = 0; frame < 6 && !leftOut; ++frame) leftOut = !FigureDrawn();
    ASSERT_TRUE(leftOut);
    _root->Find("Eye")->SetPosition({0, 0, -500 + ShowingTest::Margin});
    EXPECT_TRUE(FigureDrawn()) << "the answer was for another place of the camera";
}

TEST_F(ShowingTestTest, AFigureThatReachesInFrontOfTheWallIsDrawn) {
    // The head stands before the wall, the body behind it: the near side of the box shows.
    _root->Find("Head")->SetPosition({-100, -20, -30});
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_TRUE(FigureDrawn()) << "frame " << frame;
        EXPECT_GT(CountPixels(_picture, Green), 0);
    }
}

} // namespace
} // namespace Tarvish
