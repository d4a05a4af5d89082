// A mesh's silhouette: what a shadow needs of it, and no more. A figure's faces are flat-shaded, so each corner of the
// shape is several vertices that differ only in normal and colour; welded, a shadow shades a third of them.
#include "engine/render/Mesh.h"

#include <array>
#include <numeric>
#include <unordered_map>

namespace Tarvish {
namespace {

/// What a vertex is to a silhouette: where it lies, and what moves it.
struct Corner {
    Vector3 Position;
    BoneWeights Skin;

    bool operator==(const Corner& other) const {
        return Position == other.Position && Skin.Bones == other.Skin.Bones && Skin.Weights == other.Skin.Weights;
    }
};

struct CornerHash {
    size_t operator()(const Corner& corner) const {
        size_t hash = 0;
        const auto mix = [&hash](size_t value) { hash = hash * 1'000'003 ^ value; };
        for (int axis = 0; axis < 3; ++axis) mix(std::hash<float>()(corner.Position[axis]));
        for (int bone = 0; bone < 4; ++bone) {
            mix(std::hash<float>()(corner.Skin.Weights[bone]));
            mix(corner.Skin.Bones[bone]);
        }
        return hash;
    }
};

using Triangle = std::array<int, 3>;

/// Which vertices the triangles join into one piece.
class Pieces {
public:
    explicit Pieces(size_t vertices) : _parent(vertices) { std::iota(_parent.begin(), _parent.end(), 0); }

    int Of(int vertex) {
        while (_parent[vertex] != vertex) vertex = _parent[vertex] = _parent[_parent[vertex]];
        return vertex;
    }

    void Join(const Triangle& triangle) {
        for (int corner = 1; corner < 3; ++corner) _parent[Of(triangle[corner])] = Of(triangle[0]);
    }

private:
    std::vector<int> _parent;
};

/// Whether each piece, by the vertex that stands for it, is closed: every edge met as often in one direction as in the
/// other, which also says that its faces are wound alike, and a volume inside that its front faces turn away from.
std::vector<bool> ClosedPieces(const std::vector<Vector3>& positions, const std::vector<Triangle>& triangles,
                               Pieces& pieces) {
    std::unordered_map<uint64_t, int> balance;
    std::vector<double> volume(positions.size(), 0);
    for (const Triangle& triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto from = static_cast<uint32_t>(triangle[corner]),
                       to = static_cast<uint32_t>(triangle[(corner + 1) % 3]);
            balance[from < to ? uint64_t{from} << 32 | to : uint64_t{to} << 32 | from] += from < to ? 1 : -1;
        }
        // Front faces wind clockwise, seen from outside: a closed piece's sum is then six times its volume.
        const Vector3 &first = positions[triangle[0]], &second = positions[triangle[1]],
                      &third = positions[triangle[2]];
        volume[pieces.Of(triangle[0])] += glm::dot(first, glm::cross(second, third));
    }
    std::vector<bool> closed(positions.size());
    for (size_t vertex = 0; vertex < positions.size(); ++vertex) closed[vertex] = volume[vertex] > 0;
    for (const auto& [edge, count] : balance) {
        if (count != 0) closed[pieces.Of(static_cast<int>(edge >> 32))] = false;
    }
    return closed;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Silhouette(int subMeshCount) const {
    if (subMeshCount < SubMeshCount()) return MakeSilhouette(subMeshCount);
    const std::pair versions{_shapeVersion, _boundsVersion};
    if (!_silhouette || _silhouetteVersions != versions) {
        _silhouette = MakeSilhouette(SubMeshCount());
        _silhouetteVersions = versions;
    }
    return _silhouette;
}

std::shared_ptr<Mesh> Mesh::ShadowSilhouette(int subMeshCount) const {
    if (ShadowShape && subMeshCount >= SubMeshCount()) return ShadowShape->Silhouette();
    return Silhouette(subMeshCount);
}

std::shared_ptr<Mesh> Mesh::MakeSilhouette(int subMeshCount) const {
    const bool skinned = IsSkinned();
    std::unordered_map<Corner, int, CornerHash> welded;
    std::vector<Vector3> positions;
    std::vector<BoneWeights> weights;
    std::vector<Triangle> triangles;
    // Numbered as the triangles first use them, which keeps the driver's cache of shaded vertices warm.
    for (int subMesh = 0; subMesh < std::min(subMeshCount, SubMeshCount()); ++subMesh) {
        const std::vector<int>& indices = _subMeshes[subMesh];
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            Triangle triangle;
            for (int corner = 0; corner < 3; ++corner) {
                const auto vertex = static_cast<size_t>(indices[first + corner]);
                const Corner key{_positions.at(vertex), skinned ? _weights[vertex] : BoneWeights{}};
                const auto [found, added] = welded.try_emplace(key, static_cast<int>(positions.size()));
                if (added) {
                    positions.push_back(key.Position);
                    if (skinned) weights.push_back(key.Skin);
                }
                triangle[corner] = found->second;
            }
            // Welding folds faces narrower than the float's precision, which cast nothing.
            if (triangle[0] != triangle[1] && triangle[1] != triangle[2] && triangle[2] != triangle[0])
                triangles.push_back(triangle);
        }
    }

    Pieces pieces(positions.size());
    for (const Triangle& triangle : triangles) pieces.Join(triangle);
    const std::vector<bool> closed = ClosedPieces(positions, triangles, pieces);
    std::vector<int> indices;
    indices.reserve(triangles.size() * 3);
    for (const Triangle& triangle : triangles) {
        indices.insert(indices.end(), triangle.begin(), triangle.end());
        if (!closed[pieces.Of(triangle[0])]) indices.insert(indices.end(), {triangle[0], triangle[2], triangle[1]});
    }

    auto silhouette = std::make_shared<Mesh>();
    silhouette->Name = Name;
    silhouette->SetPositions(positions);
    if (skinned) silhouette->SetSkin(std::move(weights), _bindPoses);
    silhouette->SetTriangles(indices);
    silhouette->SetLocalBounds(LocalBounds());
    // Small on the screen, the silhouette of the whole is that of the coarser shape.
    if (LowerDetail && subMeshCount >= SubMeshCount()) silhouette->LowerDetail = LowerDetail->Silhouette();
    return silhouette;
}

} // namespace Tarvish
