// Triangles with their vertex data. A mesh lives in memory and uploads itself when first drawn after a change.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Revision.h"
#include "engine/render/gl/GpuHandle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Tarvish {

/// The bones that move one vertex.
struct BoneWeights {
    std::array<uint8_t, 4> Bones{};
    Vector4 Weights{1, 0, 0, 0};
};

/// Front faces wind clockwise. Vertex data shorter than the positions counts as absent.
class Mesh {
public:
    static constexpr int UvChannels = 6;
    static constexpr int MaxBones = 128;
    static constexpr int MaxSubMeshes = 256;
    static constexpr int MaxInfluences = 2;

    /// "quad" (unit, upright, facing -z), "plane" (unit, flat, facing up), "cube" and "sphere" (unit), or
    /// "models/x" / "models/x#Name" for the first or the named mesh of a model. Logs and returns null if unknown.
    static std::shared_ptr<Mesh> Load(std::string_view path);

    void Clear();
    void SetPositions(const std::vector<Vector3>& positions);
    void SetNormals(const std::vector<Vector3>& normals);
    void SetTangents(const std::vector<Vector4>& tangents);
    void SetColors(const std::vector<Color>& colors);
    void SetUvs(int channel, const std::vector<Vector2>& uvs);
    void SetUvs(int channel, const std::vector<Vector3>& uvs);
    void SetUvs(int channel, const std::vector<Vector4>& uvs);
    /// Three indices a triangle. Each sub-mesh is drawn with the renderer's material of the same number.
    void SetTriangles(const std::vector<int>& indices, int subMesh = 0);
    /// Makes triangles (i, i+1, i+2) and (i+2, i+3, i) of every four positions.
    void SetQuadTriangles();
    /// A bind pose takes a vertex from the mesh's space into its bone's. A vertex follows only its `MaxInfluences`
    /// heaviest bones, which then share its whole weight: each more costs every skinned vertex in every draw.
    void SetSkin(std::vector<BoneWeights> weights, std::vector<Matrix4> bindPoses);
    /// Smooth over the triangles that share a vertex.
    void ComputeNormals();

    /// A still copy of this skinned mesh as its bones hold it, without a skin: `skinning[i]` takes a vertex from this
    /// mesh's space, by bind pose and bone i, into the copy's. Vertices move as the skinning shaders move them, and
    /// those of the coarser shapes with them.
    std::shared_ptr<Mesh> Posed(std::span<const Matrix4> skinning) const;
    /// The shape alone, for a shadow or a mask, of the first `subMeshCount` sub-meshes: positions and skin, the
    /// vertices that share both welded into one, in one sub-mesh. A closed part keeps its faces as they are; each face
    /// of an open part is doubled with the other winding. So drawn with back faces culled, a closed part costs only its
    /// front faces, and the silhouette covers what the mesh does from either side. The one of all sub-meshes is kept
    /// until the shape changes, and its lower detail is the silhouette of the mesh's.
    std::shared_ptr<Mesh> Silhouette(int subMeshCount = MaxSubMeshes) const;
    /// What a shadow of the first `subMeshCount` sub-meshes draws: the silhouette of the shadow shape when there is
    /// one and they are all of the mesh, else the mesh's own.
    std::shared_ptr<Mesh> ShadowSilhouette(int subMeshCount = MaxSubMeshes) const;
    /// Adds a moved copy of another mesh's first sub-mesh to this one's. Both must have the same Layout.
    void Append(const Mesh& other, const Matrix4& transform);
    /// Equal for meshes that carry the same kinds of vertex data.
    uint32_t Layout() const;

    int VertexCount() const { return static_cast<int>(_positions.size()); }
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    const std::vector<Vector3>& Positions() const { return _positions; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Color>& Colors() const { return _colors; }
    /// Zero where the channel or a component is absent.
    Vector4 Uv(int channel, int vertex) const;
    const std::vector<int>& Triangles(int subMesh = 0) const;
    const std::vector<BoneWeights>& Weights() const { return _weights; }
    const std::vector<Matrix4>& BindPoses() const { return _bindPoses; }
    bool IsSkinned() const { return !_bindPoses.empty() && _weights.size() >= _positions.size(); }

    /// Those of the positions, unless set since the positions were.
    const Bounds& LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);
    /// Changes whenever the bounds may have.
    uint32_t BoundsVersion() const { return _boundsVersion; }

    /// Changes with any of the vertex data or the triangles: for whoever keeps a picture that the mesh drew. No two
    /// changes of any meshes give the same number, so a new mesh where an old one was is not taken for it.
    uint64_t Revision() const { return _revision; }

    /// For the GL layer: draws one sub-mesh with the program and state in force, its triangles from the last to the
    /// first when `backwards` and the mesh blends backwards.
    void Submit(int subMesh, bool backwards = false);
    /// The same triangles in the opposite order, each with its corners as they were.
    static std::vector<int> TrianglesBackwards(const std::vector<int>& indices);
    /// The GL objects that the mesh and the shapes it keeps (its silhouette, lower detail and shadow shape) hold, but
    /// for those of meshes already in `counted`, to which it adds them.
    int GpuObjects(std::unordered_set<const Mesh*>& counted) const;

    std::string Name;
    /// A coarser shape of the whole mesh on the same skin, which a model may give for its shadow: a shadow lying flat
    /// shows neither facets nor what is printed on a surface. Its own lower detail is coarser still, for where the
    /// shadow is small.
    std::shared_ptr<Mesh> ShadowShape;
    /// A shape of fewer triangles with the same sub-meshes and skin, which a model may give for where it is small on
    /// the screen.
    std::shared_ptr<Mesh> LowerDetail;
    /// Whether the faces were laid in the order that suits the depth test rather than blending (a structure's
    /// highest first, for cameras that look down): drawn blended, they are then taken from the last, back to front.
    /// The backward order is made and uploaded only once the mesh is first drawn so.
    bool BlendsBackwards = false;

private:
    struct UvChannel {
        int Dimensions = 0;
        std::vector<float> Values;
    };

    void SetUvs(int channel, const float* values, size_t count, int dimensions);
    std::shared_ptr<Mesh> MakeSilhouette(int subMeshCount) const;
    void MarkChanged();
    void Upload();
    void UploadVertices();

    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color> _colors;
    std::array<UvChannel, UvChannels> _uvs;
    std::vector<Vector3> _origins; ///< Where each appended mesh stood.
    std::vector<BoneWeights> _weights;
    std::vector<Matrix4> _bindPoses;
    std::vector<std::vector<int>> _subMeshes;
    mutable std::optional<Bounds> _bounds;
    uint32_t _boundsVersion = 0;
    /// Changes with the positions, the triangles and the skin.
    uint32_t _shapeVersion = 0;
    mutable std::shared_ptr<Mesh> _silhouette;
    mutable std::pair<uint32_t, uint32_t> _silhouetteVersions;

    uint64_t _revision = NextRevision();
    bool _changed = true;
    bool _drawable = false;
    /// Whether the index buffer holds every sub-mesh's triangles backwards too, after those in their order.
    bool _backwardsUploaded = false;
    GpuHandle _vertexArray{GpuHandle::Kind::VertexArray};
    GpuHandle _vertexBuffer{GpuHandle::Kind::Buffer};
    GpuHandle _indexBuffer{GpuHandle::Kind::Buffer};
};

} // namespace Tarvish
