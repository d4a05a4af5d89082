#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/shading/RenderState.h"
#include "engine/templates/Templates.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

/// The unit cube's triangles and a unit quad's beside it, each a sub-mesh, whose vertices are those of the cube then
/// those of the quad; `insideOut` turns the cube's winding round.
std::shared_ptr<Mesh> CubeAndQuad(bool insideOut = false, Vector3 quadPlace = {2, 0, 0}) {
    const auto cube = Mesh::Load("cube"), quad = Mesh::Load("quad");
    std::vector<Vector3> positions = cube->Positions();
    for (const Vector3& position : quad->Positions()) positions.push_back(position + quadPlace);
    std::vector<int> cubeTriangles = cube->Triangles(), quadTriangles;
    if (insideOut) {
        for (size_t first = 0; first < cubeTriangles.size(); first += 3)
            std::swap(cubeTriangles[first + 1], cubeTriangles[first + 2]);
    }
    for (int index : quad->Triangles()) quadTriangles.push_back(index + cube->VertexCount());
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetTriangles(cubeTriangles, 0);
    mesh->SetTriangles(quadTriangles, 1);
    return mesh;
}

TEST(MeshSilhouette, WeldsCornersKeepsClosedPiecesAndDoublesOpenOnes) {
    struct Case {
        std::string_view Shape;
        std::shared_ptr<Mesh> Silhouette;
        int Vertices, Triangles;
    };
    const Case cases[] = {
        {"a cube", Mesh::Load("cube")->Silhouette(), 8, 12},
        {"a quad", Mesh::Load("quad")->Silhouette(), 4, 4},
        {"a cube and a quad", CubeAndQuad()->Silhouette(), 12, 16},
        {"the cube alone of the two", CubeAndQuad()->Silhouette(1), 8, 12},
        {"an inside-out cube, which its front faces would not cover", CubeAndQuad(true)->Silhouette(1), 8, 24},
        {"a quad that touches the cube, which opens it", CubeAndQuad(false, {1, 0, -0.5f})->Silhouette(), 10, 28},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.Shape);
        EXPECT_EQ(shape.Silhouette->VertexCount(), shape.Vertices);
        EXPECT_EQ(shape.Silhouette->SubMeshCount(), 1);
        EXPECT_EQ(std::ssize(shape.Silhouette->Triangles()), 3 * shape.Triangles);
        EXPECT_TRUE(shape.Silhouette->Normals().empty() && shape.Silhouette->Colors().empty());
    }
}

TEST(MeshSilhouette, KeepsTheSkinAndTheBoundsAndIsMadeAgainOnlyAfterAChange) {
    const auto mesh = CubeAndQuad();
    std::vector<BoneWeights> weights(mesh->VertexCount());
    // The cube's first corner is four vertices: one of them goes with another bone, and must stay apart.
    const Vector3 corner = mesh->Positions()[0];
    for (int vertex = 0, moved = 0; vertex < mesh->VertexCount(); ++vertex) {
        if (mesh->Positions()[vertex] == corner && moved++ == 0) weights[vertex].Bones[0] = 1;
    }
    mesh->SetSkin(weights, {Matrix4(1), Matrix4(2)});
    mesh->SetLocalBounds({Vector3(-5), Vector3(5)});

    const auto silhouette = mesh->Silhouette();
    EXPECT_EQ(silhouette->VertexCount(), 13);
    ASSERT_TRUE(silhouette->IsSkinned());
    EXPECT_EQ(silhouette->BindPoses(), mesh->BindPoses());
    EXPECT_EQ(std::ranges::count(silhouette->Weights(), 1, [](const BoneWeights& bone) { return bone.Bones[0]; }), 1);
    EXPECT_EQ(silhouette->LocalBounds().Max, Vector3(5)) << "a shadow is culled as its mesh is";

    // The corner that two bones pull apart opens the cube.
    EXPECT_EQ(std::ssize(silhouette->Triangles()), 3 * (24 + 4));
    EXPECT_EQ(mesh->Silhouette(), silhouette);
    mesh->SetTriangles({}, 1);
    EXPECT_EQ(std::ssize(mesh->Silhouette()->Triangles()), 3 * 24);
}

/// A flat colour, culling as told, on a screen of 100 x 100 where a world unit is a pixel.
class SilhouetteDrawing : public testing::Test {
protected:
    SilhouetteDrawing() {
        WriteContent("shaders/flat.shader", R"(@shader Test/Flat
@cull [_Cull]
@vertex
void main() { gl_Position = ToClip(WorldPosition()); }
@fragment
void main() { fragColor = vec4(1.0); })");
        WriteContent("scene.xml", R"(<Node><Node position="0 0 -100">
            <Camera orthographic="true" orthographic-size="50"/></Node></Node>)");
        Templates::Instantiate("scene");
    }

    static MeshRenderer& Show(std::shared_ptr<Mesh> mesh, CullFaces culled) {
        Node* node = Node::Create("Shape");
        // Turned half round, so that the quad faces away.
        node->SetLocal({-20, 0, 0}, FromEuler({20, 200, 10}), Vector3(25));
        auto* renderer = node->Add<MeshRenderer>();
        const int subMeshes = mesh->SubMeshCount();
        renderer->SetMesh(std::move(mesh));
        auto material = Material::Create("Test/Flat");
        material->SetFloat("_Cull", static_cast<float>(culled));
        renderer->SetMaterials(std::vector(subMeshes, material));
        return *renderer;
    }

    Display _display{100, 100};
};

TEST_F(SilhouetteDrawing, CullingBackFacesItCoversWhatItsMeshDoesWithNone) {
    // The quad is turned away from the camera: culled without its doubled faces, it would leave a hole.
    const auto mesh = CubeAndQuad(false, {1.2f, 0, 0});
    MeshRenderer& whole = Show(mesh, CullFaces::Off);
    const Image expected = _display.Shoot();
    whole.GetNode()->DestroyNow();
    Show(mesh->Silhouette(), CullFaces::Back);
    const Image drawn = _display.Shoot();

    const int covered = CountPixels(expected, Colors::White);
    EXPECT_GT(covered, 1000);
    EXPECT_EQ(CountPixels(drawn, Colors::White), covered);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(drawn.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
    }
}

} // namespace
} // namespace Tarvish
