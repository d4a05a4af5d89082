// Meshes by name: the built-in shapes, and those of models.
#include "engine/render/AssetLoading.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Model.h"

#include <map>

namespace Tarvish {
namespace {

using namespace Axis;

// Both are unit vectors at right angles to each other; Upward is the way v grows on the square.
struct Face {
    Vector3 Normal;
    Vector3 Upward;
};

/// Unit squares, each standing `distance` from the centre along its normal.
std::shared_ptr<Mesh> MakeFaces(std::initializer_list<Face> faces, float distance) {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    for (const Face& face : faces) {
        // A normal of (0, 0, -1) with (0, 1, 0) upward gives (1, 0, 0), the way u grows.
        const Vector3 rightward = glm::cross(face.Normal, face.Upward);
        // Goes round from the corner at (0, 0), four vertices a square. Squares share no vertices,
        // so a cube's edges keep a separate normal for each side.
        for (Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            positions.push_back(face.Normal * distance + rightward * (uv.x - 0.5f) + face.Upward * (uv.y - 0.5f));
            normals.push_back(face.Normal);
            uvs.push_back(uv);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetNormals(normals);
    mesh->SetUvs(0, uvs);
    mesh->SetQuadTriangles();
    return mesh;
}

// Makes 13 rows of 25 vertices, from the pole below to the one above. The last vertex of a row
// lies where its first does but has u = 1 instead of 0, so that the texture closes without running
// backwards.
std::shared_ptr<Mesh> MakeSphere() {
    constexpr int Rings = 12;
    constexpr int Segments = 24;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int segment = 0; segment <= Segments; ++segment) {
            const Vector2 uv(static_cast<float>(segment) / Segments, static_cast<float>(ring) / Rings);
            // u goes once round and v half round: at v = 0.5 the angle is Pi / 2, the radius 1 and
            // the height 0, which is the equator.
            const Vector2 angles = uv * Vector2(2, 1) * Pi;
            const float radius = std::sin(angles.y);
            normals.emplace_back(radius * std::cos(angles.x), -std::cos(angles.y), radius * std::sin(angles.x));
            positions.push_back(normals.back() * 0.5f);
            uvs.push_back(uv);
            // Ring 1, segment 2 is vertex 27, and the one above it is 52. The last row and column
            // have no square beyond them, hence the test below.
            const int here = ring * (Segments + 1) + segment;
            const int above = here + Segments + 1;
            if (ring < Rings && segment < Segments)
                indices.insert(indices.end(), {here, above, above + 1, above + 1, here + 1, here});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetNormals(normals);
    mesh->SetUvs(0, uvs);
    mesh->SetTriangles(indices);
    return mesh;
}

std::map<std::string, std::shared_ptr<Mesh>, std::less<>> MakeShapes() {
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> shapes{
        {"quad", MakeFaces({{-Forward, Up}}, 0)},
        {"plane", MakeFaces({{Up, Forward}}, 0)},
        {"cube",
         MakeFaces({{-Forward, Up}, {Forward, Up}, {-Right, Up}, {Right, Up}, {Up, Forward}, {-Up, Forward}}, 0.5f)},
        {"sphere", MakeSphere()},
    };
    for (auto& [name, mesh] : shapes) mesh->Name = name;
    return shapes;
}

// Built-in names win over files. Otherwise the path is a model's, with a mesh's name after a `#`
// if need be: `hut.glb#door` asks hut.glb for `door`, and `hut.glb` alone for its first mesh. The
// built-in shapes are made once, and whoever asks for one gets the same mesh.
std::shared_ptr<Mesh> RequireMesh(std::string_view path) {
    static const auto shapes = MakeShapes();
    if (const auto shape = shapes.find(path); shape != shapes.end()) return shape->second;

    const size_t mark = path.find('#');
    auto mesh = Model::Require(path.substr(0, mark))->FindMesh(mark == path.npos ? "" : path.substr(mark + 1));
    if (!mesh) throw MissingAsset("mesh", path);
    return mesh;
}

// There for its initialiser, which registers the parser at start-up.
const bool registered = RegisterAssetParser<Mesh>(RequireMesh);

} // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view path) {
    return LoadOrLog(RequireMesh, path);
}

} // namespace Tarvish
