#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

MeshRenderer* AddCube(Vector3 position) {
    Node* node = Node::Create("Cube");
    node->SetPosition(position);
    auto* renderer = node->Add<MeshRenderer>();
    renderer->SetMesh(Mesh::Load("cube"));
    return renderer;
}

TEST(CameraTest, ConversionsAgreeWithTheProjection) {
    Camera* camera = Node::Create("Eye")->Add<Camera>();
    camera->GetNode()->SetLocal({5, 20, -30}, FromEuler({30, -10, 0}), Vector3(3));
    camera->OrthographicSize = 20;
    const Vector3 point(2, 1, 4);
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vector4 clip = camera->Projection() * camera->View() * Vector4(point, 1);
        const Vector3 screen = camera->WorldToScreen(point);
        EXPECT_NEAR(screen.x, (clip.x / clip.w + 1) * 640, 0.01);
        EXPECT_NEAR(screen.y, (clip.y / clip.w + 1) * 360, 0.01);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 0.001);
        const Ray ray = camera->ScreenToRay(screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.Origin, point)), point), 0.001);
    }
}

TEST(CameraTest, VisibilityFollowsTheFrustumAndTheMaskWithoutADisplay) {
    Camera* camera = Node::Create("Eye")->Add<Camera>();
    MeshRenderer* ahead = AddCube({0, 0, 10});
    MeshRenderer* behind = AddCube({0, 0, -10});
    std::vector<bool> changes;
    ahead->VisibilityChanged.Add(ahead, [&](bool visible) { changes.push_back(visible); });
    Testing::RunFrames(2);
    EXPECT_TRUE(ahead->IsVisible());
    EXPECT_FALSE(behind->IsVisible());

    behind->GetNode()->SetLocalScale(Vector3(30));
    ahead->GetNode()->Layer = 1;
    camera->Mask = LayerMask::Of(0);
    Testing::RunFrames();
    EXPECT_TRUE(behind->IsVisible());
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

// A frame's cameras cull from a grid of the renderers by layer and place, taken once: each looks only at those about
// its view, sees what it would see walking all of them, and sees one enabled or moved by an earlier camera's hooks.
TEST(CameraTest, AFramesCamerasCullFromAGridOfTheRenderers) {
    std::vector<Camera*> cameras;
    for (int order = 0; order < 3; ++order) {
        cameras.push_back(Node::Create("Eye")->Add<Camera>());
        cameras.back()->Order = order;
    }
    // A field of cubes, 12,000 units a side, about the cameras, which see 1,000 units ahead.
    std::vector<MeshRenderer*> field;
    for (int x = -20; x <= 20; ++x)
        for (int z = -20; z <= 20; ++z) field.push_back(AddCube({x * 300.f, 0, z * 300.f}));
    const int64_t before = CameraPass::RenderersVisited();
    Testing::RunFrames();
    const auto visited = CameraPass::RenderersVisited() - before;
    EXPECT_LT(visited, 2 * std::ssize(field)) << "rather than each camera looking at every one";
    for (MeshRenderer* cube : field) {
        const Vector3 at = cube->GetNode()->Position();
        // Ahead within the far plane and inside the view's cone, or well away from it.
        const bool inside = at.z > 10 && at.z < 950 && std::abs(at.x) < at.z * 0.9f && std::abs(at.y) < at.z * 0.5f;
        const bool away = at.z < -10 || at.z > 1100 || std::abs(at.x) > at.z * 1.1f + 10;
        if (inside) EXPECT_TRUE(cube->IsVisible()) << at.x << " " << at.z;
        if (away) EXPECT_FALSE(cube->IsVisible()) << at.x << " " << at.z;
    }

    // The first camera's hooks move a cube from beyond the far plane into view, by a little, and in the next frame
    // enable another there: the later cameras see each, the first culled before its hooks.
    MeshRenderer* beyond = AddCube({0, 0, 1080});
    MeshRenderer* late = nullptr;
    MeshRenderer* hooked = field[field.size() / 2 + 1];
    int frame = 0;
    hooked->WillRender.Add(hooked, [&](Camera& camera) {
        if (&camera != cameras.front()) return;
        if (frame == 1) beyond->GetNode()->SetPosition({0, 0, 980});
        if (frame == 2 && !late) late = AddCube({30, 0, 500});
    });
    for (frame = 0; frame < 3; ++frame) {
        Testing::RunFrames();
        EXPECT_EQ(beyond->IsVisible(), frame >= 1) << frame;
        EXPECT_EQ(late && late->IsVisible(), frame >= 2) << frame;
    }
}

TEST(RendererTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto shared = Material::Create("Tarvish/Lit");
    MeshRenderer* renderer = AddCube({});
    renderer->SetSharedMaterial(shared);
    const auto own = renderer->OwnMaterial();
    own->SetMainColor(Colors::Black);
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(shared->MainColor(), Colors::White);
    EXPECT_NE(renderer->GetNode()->Clone()->Get<Renderer>()->OwnMaterial(), own);
}

} // namespace
} // namespace Tarvish
