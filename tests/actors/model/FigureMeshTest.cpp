#include "engine/io/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace Tarvish {
namespace {

/// Whether the figure's mesh shares the corners of its flat faces: those are marked in the second UV channel.
bool IsMarked(const Mesh& mesh, int vertex) {
    return mesh.Uv(1, vertex).x > 0.5f;
}

// A figure's flat face takes its light from the last corner of each of its triangles, so that corner must carry the
// face's own normal; a shaded face's corners are all unmarked, or its light would be taken for a flat face's.
TEST(FigureMesh, EveryFlatFaceIsLitByACornerThatCarriesItsOwnNormal) {
    int checked = 0, exact = 0, sharing = 0;
    for (const std::string& file : Content::List("Models", ".glb")) {
        const std::shared_ptr<Model> model = Model::Load(file);
        ASSERT_TRUE(model) << file;
        for (const ModelNode& node : model->Nodes) {
            const Mesh* mesh = node.Geometry.get();
            if (!mesh) continue;
            const auto vertices = std::views::iota(0, mesh->VertexCount());
            if (std::ranges::none_of(vertices, [&](int vertex) { return IsMarked(*mesh, vertex); })) continue;
            ++sharing;
            for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
                const std::vector<int>& corners = mesh->Triangles(subMesh);
                for (size_t first = 0; first + 2 < corners.size(); first += 3) {
                    const int a = corners[first], b = corners[first + 1], c = corners[first + 2];
                    const int marks = IsMarked(*mesh, a) + IsMarked(*mesh, b) + IsMarked(*mesh, c);
                    ASSERT_TRUE(marks == 0 || marks == 3) << file << " triangle " << first / 3;
                    if (marks == 0) continue;
                    const std::vector<Vector3>& places = mesh->Positions();
                    const Vector3 across = glm::cross(places[b] - places[a], places[c] - places[a]);
                    if (glm::length(across) < 1e-3f) continue;
                    // Front faces wind clockwise in a left-handed space: the face's normal is along the cross product.
                    // A face that is not flat (a goatee has some) has a normal between its triangles'..
                    const float along = glm::dot(glm::normalize(across), mesh->Normals()[c]);
                    ASSERT_GT(along, 0.5f) << file << " triangle " << first / 3;
                    ++checked;
                    if (along > 0.99f) ++exact;
                }
            }
        }
    }
    EXPECT_GT(sharing, 50) << "the figures' parts and the animals share their corners";
    EXPECT_GT(checked, 40'000);
    EXPECT_GT(exact, checked * 0.97) << "nearly all faces are flat: " << exact << " of " << checked;
}

// Figures and animals cast their shadows from coarser shapes on the same skins, which the driver sets up at about half
// the cost; they must lie where the figures do, or the shadows would float apart from their feet.
TEST(FigureMesh, EveryFigureAndAnimalCastsItsShadowFromACoarserShapeOnItsOwnSkin) {
    int parts = 0;
    size_t triangles = 0, shadowTriangles = 0;
    for (const std::string& folder : {"Models/PC", "Models/Animals"}) {
        for (const std::string& file : Content::List(folder, ".glb")) {
            const std::shared_ptr<Model> model = Model::Load(file);
            ASSERT_TRUE(model) << file;
            const std::shared_ptr<Mesh> mesh = model->FindMesh("Body");
            if (!mesh) continue; // the clips
            ASSERT_TRUE(mesh->ShadowShape) << file;
            const Mesh& shadow = *mesh->ShadowShape;
            ASSERT_TRUE(shadow.IsSkinned()) << file;
            EXPECT_EQ(shadow.BindPoses(), mesh->BindPoses()) << file;
            const Bounds& around = mesh->LocalBounds();
            EXPECT_LT(glm::distance(shadow.LocalBounds().Min, around.Min) + glm::distance(shadow.LocalBounds().Max,
                                                                                          around.Max),
                      0.1f * glm::distance(around.Min, around.Max))
                << file;
            ++parts;
            for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) triangles += mesh->Triangles(subMesh).size();
            shadowTriangles += shadow.Triangles().size();
        }
    }
    EXPECT_GT(parts, 70);
    EXPECT_LT(shadowTriangles, triangles * 0.6) << shadowTriangles / 3 << " of " << triangles / 3 << " triangles";
}

} // namespace
} // namespace Tarvish
