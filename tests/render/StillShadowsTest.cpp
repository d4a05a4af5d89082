#include "render/shadows/StillShadows.h"
#include "WorldView.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"
#include "support/engine/Display.h"

#include <tuple>

namespace Tarvish {
namespace {

using namespace Testing;

/// A box a tile wide and two high, standing on its foot, with the props' look and shadow.
constexpr const char* Box = R"(<Node position="0 100 0" scale="200 200 200">
  <MeshRenderer mesh="cube" material="shader: Tarvish/World/Prop | shader: Tarvish/World/PropShadow"/>
</Node>)";
/// A board of one face, turned up, held up over the ground: what it casts comes from the faces that the camera sees.
constexpr const char* Board = R"(<Node position="200 150 -450" scale="300 300 300">
  <MeshRenderer mesh="plane" material="shader: Tarvish/World/Prop | shader: Tarvish/World/PropShadow"/>
</Node>)";
/// Under the shadows' plane, as the island's ground is drawn behind everything.
constexpr const char* Ground =
    R"(<Node position="0 -1 0" scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; _Color: #7fa650; queue: 1000"/></Node>)";

int Differing(const Image& first, const Image& second) {
    int count = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) count += first.Pixel(x, y) != second.Pixel(x, y);
    }
    return count;
}

int Darker(const Image& picture, const Image& than) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += picture.Pixel(x, y).g < than.Pixel(x, y).g - 0.02f;
    }
    return count;
}

TEST(GroundShadowTest, CoversWhatTheFacesTurnedToTheSunCastAndNothingElse) {
    // A flat face on the ground, wound clockwise seen from above: its shadow is itself.
    const std::vector<Vector2> turned{{0, 0}, {0, 100}, {100, 0}};
    const GroundShadow shadow = GroundShadow::Of(turned, {-64, -64}, 256);
    EXPECT_TRUE(shadow.Covers({10, 10}));
    EXPECT_TRUE(shadow.Covers({45, 45}));
    EXPECT_FALSE(shadow.Covers({60, 60}));
    EXPECT_FALSE(shadow.Covers({-10, 10}));
    EXPECT_FALSE(shadow.Covers({500, 500}));
    EXPECT_FALSE(shadow.IsEmpty());
    EXPECT_TRUE(GroundShadow::Of({}, {0, 0}, 256).IsEmpty());
    // What falls beyond the picture's square is left to the square beside it.
    const GroundShadow beside = GroundShadow::Of(turned, {50, -64}, 256);
    EXPECT_FALSE(beside.Covers({10, 10}));
    EXPECT_TRUE(beside.Covers({52, 10}));

    // A cube's shadow: the faces turned from the sun are left out, and those turned to it fall away from the sun.
    std::vector<Vector2> corners;
    const Quaternion upright(1, 0, 0, 0);
    GroundShadow::AddFaces(*Mesh::Load("cube"), ComposeTransform({0, 100, 0}, upright, Vector3(200)), corners);
    EXPECT_EQ(corners.size(), 3 * 2 * 3u) << "three faces of two triangles";
    const GroundShadow cube = GroundShadow::Of(corners, {-512, -512}, 512);
    EXPECT_TRUE(cube.Covers({0, 0})) << "under its foot";
    EXPECT_TRUE(cube.Covers({200, 0})) << "its top, cast down and away from the sun";
    EXPECT_FALSE(cube.Covers({-150, 0})) << "on the sun's side";

    // A face alone casts only while it is turned to the sun, as the props' shadows cull the others.
    std::vector<Vector2> up, down;
    GroundShadow::AddFaces(*Mesh::Load("plane"), ComposeTransform({0, 50, 0}, upright, Vector3(1)), up);
    const Quaternion over = glm::angleAxis(std::numbers::pi_v<float>, Vector3(1, 0, 0));
    GroundShadow::AddFaces(*Mesh::Load("plane"), ComposeTransform({0, 50, 0}, over, Vector3(1)), down);
    EXPECT_EQ(up.size(), 6u);
    EXPECT_TRUE(down.empty());
}

// Once the props stand still, their shadows are laid on the ground as one picture, drawn in a few draws in place of
// one for each prop: the picture looks as it did when each drew its own, and a prop that moves draws its own again.
TEST_F(WorldView, StillPropsShadowsLaidDownTogetherLookAsTheirOwnDid) {
    Display display;
    Controller().Target(Vector3(0, 90, 0));
    Build(Ground);
    std::vector<Node*> props;
    for (int index = 0; index < 6; ++index) {
        props.push_back(Build(Box));
        props.back()->SetPosition(Vector3(-600 + 240 * index, 100, 120 * (index % 2)));
    }
    props.push_back(Build(Board));
    auto* still = Build("<Node><StillShadows/></Node>")->Get<StillShadows>();
    ASSERT_NE(still, nullptr);
    // Each prop's own shadow, and none, at the same moment as the picture that is compared with them.
    const auto ownAndBare = [&] {
        still->SetEnabled(false);
        RunFrames(1);
        const int draws = CameraPass::DrawCount();
        Image own = display.Shoot("still_shadows_own");
        const int ownDraws = CameraPass::DrawCount() - draws;
        for (Node* prop : props) prop->SetActive(false);
        RunFrames(1);
        Image bare = display.Shoot();
        for (Node* prop : props) prop->SetActive(true);
        still->SetEnabled(true);
        return std::tuple{std::move(own), std::move(bare), ownDraws};
    };
    const auto settle = [&] {
        display.Skip(StillShadows::StillSeconds + 0.1);
        RunFrames(20);
    };

    settle();
    EXPECT_EQ(still->LaidDown(), 7);
    const int redrawn = still->Redrawn();
    RunFrames(3);
    EXPECT_EQ(still->Redrawn(), redrawn) << "nothing laid down again while nothing moves";
    int draws = CameraPass::DrawCount();
    const Image laid = display.Shoot("still_shadows_laid");
    const int laidDraws = CameraPass::DrawCount() - draws;
    const int pictures = still->Pictures();
    const auto [own, bare, ownDraws] = ownAndBare();
    EXPECT_GE(laidDraws, ownDraws - 7 + pictures);
    EXPECT_LE(laidDraws, ownDraws - 7 + 2 * pictures)
        << "the shadows in two draws at most for each square of the ground, not one for each prop";
    const int shaded = Darker(own, bare);
    ASSERT_GT(shaded, 2000) << "the props cast shadows";
    // Only along the shadows' edges, where the picture's texels meet the faces' edges.
    EXPECT_LT(Differing(own, laid), shaded / 10);

    settle();
    // Moving, a box draws its own shadow, where it now stands; standing still again, it is laid down again.
    props[0]->SetPosition(Vector3(-600, 100, -300));
    RunFrames(1);
    EXPECT_EQ(still->LaidDown(), 6);
    EXPECT_GT(Differing(laid, display.Shoot("still_shadows_moved")), 1000);
    settle();
    EXPECT_EQ(still->LaidDown(), 7);
    const Image again = display.Shoot();
    const auto [ownMoved, bareMoved, ownDrawsMoved] = ownAndBare();
    EXPECT_LT(Differing(ownMoved, again), Darker(ownMoved, bareMoved) / 10);

    // Gone, a box's shadow goes with it.
    props[0]->Destroy();
    props.erase(props.begin());
    settle();
    EXPECT_EQ(still->LaidDown(), 6);
    const Image gone = display.Shoot();
    const auto [ownGone, bareGone, ownDrawsGone] = ownAndBare();
    EXPECT_LT(Differing(ownGone, gone), Darker(ownGone, bareGone) / 10);
}

} // namespace
} // namespace Tarvish
