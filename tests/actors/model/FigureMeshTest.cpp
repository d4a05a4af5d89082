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
        std::vector<const Mesh*> meshes;
        for (const ModelNode& node : model->Nodes) {
            if (node.Geometry) meshes.push_back(node.Geometry.get());
            if (node.Geometry && node.Geometry->LowerDetail) meshes.push_back(node.Geometry->LowerDetail.get());
        }
        for (const Mesh* mesh : meshes) {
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
    EXPECT_GT(sharing, 100) << "the figures' parts and the animals share their corners, in both details";
    EXPECT_GT(checked, 80'000);
    EXPECT_GT(exact, checked * 0.97) << "nearly all faces are flat: " << exact << " of " << checked;
}

/// Whether a coarser shape lies where its mesh does, or a shadow would float apart from its feet and a figure jump as
/// it comes nearer: their boxes' corners within a tenth of the mesh's size of each other.
bool LiesWithin(const Mesh& coarser, const Mesh& mesh) {
    const Bounds &box = coarser.LocalBounds(), &around = mesh.LocalBounds();
    return glm::distance(box.Min, around.Min) + glm::distance(box.Max, around.Max) <
           0.1f * glm::distance(around.Min, around.Max);
}

size_t TriangleCount(const Mesh& mesh) {
    size_t count = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) count += mesh.Triangles(subMesh).size() / 3;
    return count;
}

// Figures and animals are drawn small from a lower detail, with fewer rows along their limbs, and figures smaller still
// from the lower detail's own, coarser again (a part none of whose shapes that coarsens, as a hair that is all cap,
// keeps the lower one), and a few dozen pixels tall from its own, the tiny detail; they cast their shadows from a still
// coarser shape, and small from a coarser one again, all on the same skins: the driver sets up every triangle on the
// main thread.
TEST(FigureMesh, EveryFigureAndAnimalHasCoarserShapesOnItsOwnSkin) {
    int parts = 0;
    size_t triangles = 0, lower = 0, figuresLower = 0, small = 0, tiny = 0, shadow = 0, smallShadow = 0;
    size_t animals = 0, animalsLower = 0;
    for (const std::string& folder : {"Models/PC", "Models/Animals"}) {
        for (const std::string& file : Content::List(folder, ".glb")) {
            const std::shared_ptr<Model> model = Model::Load(file);
            ASSERT_TRUE(model) << file;
            const std::shared_ptr<Mesh> mesh = model->FindMesh("Body");
            if (!mesh) continue; // the clips
            ASSERT_TRUE(mesh->ShadowShape && mesh->LowerDetail && mesh->ShadowShape->LowerDetail) << file;
            // A figure has a small detail, coarser than its lower one, or the lower one is drawn in its place; every
            // body has one. An animal's would make boxes of its moss and tufts.
            const bool figure = folder == "Models/PC";
            const Mesh* smallDetail = mesh->LowerDetail->LowerDetail.get();
            const Mesh* tinyDetail = smallDetail ? smallDetail->LowerDetail.get() : nullptr;
            if (!figure) EXPECT_FALSE(smallDetail) << file;
            const bool body = figure && file.find("/Body/") != std::string::npos;
            if (body) ASSERT_TRUE(smallDetail && tinyDetail) << file;
            // A small detail that only leads on to a tiny one is the lower one again.
            if (smallDetail && !tinyDetail)
                EXPECT_LT(TriangleCount(*smallDetail), TriangleCount(*mesh->LowerDetail)) << file;
            if (smallDetail) EXPECT_LE(TriangleCount(*smallDetail), TriangleCount(*mesh->LowerDetail)) << file;
            if (tinyDetail) EXPECT_LT(TriangleCount(*tinyDetail), TriangleCount(*smallDetail)) << file;
            for (const Mesh* coarser :
                 std::initializer_list<const Mesh*>{mesh->ShadowShape.get(), mesh->LowerDetail.get(), smallDetail,
                                                    tinyDetail, mesh->ShadowShape->LowerDetail.get()}) {
                if (!coarser) continue;
                ASSERT_TRUE(coarser->IsSkinned()) << file;
                EXPECT_EQ(coarser->BindPoses(), mesh->BindPoses()) << file;
                EXPECT_TRUE(LiesWithin(*coarser, *mesh)) << file;
            }
            EXPECT_EQ(mesh->LowerDetail->SubMeshCount(), mesh->SubMeshCount()) << file;
            ++parts;
            triangles += TriangleCount(*mesh);
            lower += TriangleCount(*mesh->LowerDetail);
            shadow += TriangleCount(*mesh->ShadowShape);
            smallShadow += TriangleCount(*mesh->ShadowShape->LowerDetail);
            if (!figure) {
                animals += TriangleCount(*mesh);
                animalsLower += TriangleCount(*mesh->LowerDetail);
            } else {
                figuresLower += TriangleCount(*mesh->LowerDetail);
                const Mesh& smallOrLower = smallDetail ? *smallDetail : *mesh->LowerDetail;
                small += TriangleCount(smallOrLower);
                tiny += TriangleCount(tinyDetail ? *tinyDetail : smallOrLower);
            }
            // A mossback's moss and flowers lie on its back, and their shadows inside its body's.
            if (file.ends_with("/mossback.glb")) {
                EXPECT_LT(TriangleCount(*mesh->ShadowShape->LowerDetail), TriangleCount(*mesh->ShadowShape) / 2)
                    << file;
            }
        }
    }
    // An animal's rounder hide keeps more of its sides than a figure's, but fewer of its bands along the body.
    EXPECT_LT(animalsLower, animals * 0.78) << animalsLower << " of the animals' " << animals << " triangles";
    EXPECT_GT(parts, 70);
    EXPECT_LT(lower, triangles * 0.66) << lower << " of " << triangles << " triangles";
    EXPECT_LT(small, figuresLower * 0.85) << small << " of the figures' lower details' " << figuresLower;
    EXPECT_LT(tiny, small * 0.85) << tiny << " of the figures' small details' " << small;
    EXPECT_LT(shadow, triangles * 0.6) << shadow << " of " << triangles << " triangles";
    EXPECT_LT(smallShadow, shadow * 0.55) << smallShadow << " of the shadows' " << shadow << " triangles";
}

} // namespace
} // namespace Tarvish
