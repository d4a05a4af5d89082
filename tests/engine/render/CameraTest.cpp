#include "engine/render/Camera.h"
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
