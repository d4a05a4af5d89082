/*
 * Keeps a mesh's vertex data and triangles in memory and records what has changed in them. The
 * setters of that data replace one kind at a time and end in MarkChanged, which flags the mesh and
 * gives it a fresh revision; those that alter the shape also raise the shape version, by which a
 * cached silhouette is found stale. Posed and Append derive geometry from existing data, through
 * bones or a single matrix. The box around the positions is worked out when first asked for and
 * dropped when they change.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <functional>

namespace Tarvish {
namespace {

// Takes all `count` values or none: a shorter source counts as absent, and a part of it would put
// the values out of step with the positions.
template <class T>
void AppendFirst(std::vector<T>& to, const std::vector<T>& from, size_t count) {
    if (from.size() >= count) to.insert(to.end(), from.begin(), from.begin() + count);
}

/// The vertex's heaviest bones first, sharing all of its weight; the others let go of it.
BoneWeights Heaviest(const BoneWeights& vertex) {
    std::array<int, 4> order{0, 1, 2, 3};
    // Sorts slot numbers, not weights, so that bones and weights can be picked in the same order.
    // Weights (0.2, 0.5, 0, 0.3) give the order 1, 3, 0, 2; the first two keep 0.8 and become
    // 0.625 and 0.375. Equal weights stay in their given order.
    std::ranges::stable_sort(order, std::greater{}, [&](int k) { return vertex.Weights[k]; });
    float kept = 0;
    for (int k = 0; k < Mesh::MaxInfluences; ++k) kept += vertex.Weights[order[k]];
    // Written as a negation so that a sum that is not a number is caught along with zero; dividing
    // by either would spoil the weights.
    if (!(kept > 0)) return vertex;
    // The unused slots stay at bone 0 and weight 0, so vertices that differed only in the bones
    // they let go of compare equal when a silhouette welds them.
    BoneWeights heaviest{.Weights = Vector4(0)};
    for (int k = 0; k < Mesh::MaxInfluences; ++k) {
        heaviest.Bones[k] = vertex.Bones[order[k]];
        heaviest.Weights[k] = vertex.Weights[order[k]] / kept;
    }
    return heaviest;
}

} // namespace

// Leaves the shape version alone: new colours or normals need another upload but not another
// silhouette.
void Mesh::MarkChanged() {
    _changed = true;
    _revision = NextRevision();
}

void Mesh::Clear() {
    // The vectors keep their capacity: meshes that are cleared are refilled, often every frame.
    SetPositions({});
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    _origins.clear();
    _weights.clear();
    _bindPoses.clear();
    for (UvChannel& channel : _uvs) channel.Values.clear();
    // At most one sub-mesh survives, emptied, so its index vector can be reused as well.
    _subMeshes.resize(std::min<size_t>(_subMeshes.size(), 1));
    for (std::vector<int>& indices : _subMeshes) indices.clear();
}

void Mesh::SetPositions(const std::vector<Vector3>& positions) {
    _positions = positions;
    _bounds.reset();
    ++_boundsVersion;
    ++_shapeVersion;
    MarkChanged();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
    _normals = normals;
    MarkChanged();
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents) {
    _tangents = tangents;
    MarkChanged();
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    _colors = colors;
    MarkChanged();
}

void Mesh::SetUvs(int channel, const std::vector<Vector2>& uvs) {
    // Relies on the vector types being nothing but packed floats, so that an array of them reads
    // as one run.
    SetUvs(channel, reinterpret_cast<const float*>(uvs.data()), uvs.size(), 2);
}

void Mesh::SetUvs(int channel, const std::vector<Vector3>& uvs) {
    SetUvs(channel, reinterpret_cast<const float*>(uvs.data()), uvs.size(), 3);
}

void Mesh::SetUvs(int channel, const std::vector<Vector4>& uvs) {
    SetUvs(channel, reinterpret_cast<const float*>(uvs.data()), uvs.size(), 4);
}

void Mesh::SetUvs(int channel, const float* values, size_t count, int dimensions) {
    UvChannel& uvs = _uvs.at(channel);
    uvs.Dimensions = dimensions;
    uvs.Values.assign(values, values + count * dimensions);
    MarkChanged();
}

void Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
    // Grows but never shrinks the list. Setting sub-mesh 2 of an empty mesh leaves 0 and 1 in
    // place without triangles.
    _subMeshes.resize(std::max(SubMeshCount(), subMesh + 1));
    _subMeshes.at(subMesh) = indices;
    ++_shapeVersion;
    MarkChanged();
}

std::vector<int> Mesh::TrianglesBackwards(const std::vector<int>& indices) {
    std::vector<int> backwards;
    backwards.reserve(indices.size());
    // Rounding down to a multiple of three drops an incomplete last triangle. Indices 0 1 2 3 4 5
    // come out as 3 4 5 0 1 2.
    for (size_t end = indices.size() - indices.size() % 3; end >= 3; end -= 3)
        backwards.insert(backwards.end(), indices.begin() + end - 3, indices.begin() + end);
    return backwards;
}

void Mesh::SetQuadTriangles() {
    _subMeshes.resize(1);
    std::vector<int>& indices = _subMeshes[0];
    // Counts the positions present now, so they must be set first. Ten positions make two quads,
    // the second with indices 4 5 6 6 7 4; the last two positions stay unused.
    const int quads = VertexCount() / 4;
    indices.resize(static_cast<size_t>(quads) * 6);
    for (int quad = 0; quad < quads; ++quad) {
        const int i = quad * 4;
        std::ranges::copy(std::initializer_list<int>{i, i + 1, i + 2, i + 2, i + 3, i}, indices.begin() + quad * 6);
    }
    ++_shapeVersion;
    MarkChanged();
}

void Mesh::SetSkin(std::vector<BoneWeights> weights, std::vector<Matrix4> bindPoses) {
    for (BoneWeights& vertex : weights) vertex = Heaviest(vertex);
    _weights = std::move(weights);
    _bindPoses = std::move(bindPoses);
    ++_shapeVersion;
    MarkChanged();
}

void Mesh::ComputeNormals() {
    _normals.assign(_positions.size(), Vector3(0));
    for (const std::vector<int>& indices : _subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The checked reads of all three corners also guard the unchecked writes to the
            // normals below, as both vectors have the same length.
            const Vector3& first = _positions.at(indices[i]);
            // Left at its full length, twice the triangle's area, so that larger faces weigh more
            // in the normal of a shared vertex.
            const Vector3 face =
                glm::cross(_positions.at(indices[i + 1]) - first, _positions.at(indices[i + 2]) - first);
            for (size_t corner = i; corner < i + 3; ++corner) _normals[indices[corner]] += face;
        }
    }
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalize and
    // gets straight up instead.
    for (Vector3& normal : _normals) normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : Vector3(0, 1, 0);
    MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Posed(std::span<const Matrix4> skinning) const {
    auto posed = std::make_shared<Mesh>();
    posed->Name = Name;
    const size_t count = _positions.size();
    const auto blend = [&](size_t vertex) {
        // Vertices without weights, and below them bones without a matrix, stay where they are
        // instead of reading past the end.
        if (vertex >= _weights.size()) return Matrix4(1);
        const BoneWeights& weights = _weights[vertex];
        Matrix4 sum(0);
        for (size_t k = 0; k < weights.Bones.size(); ++k) {
            const size_t bone = weights.Bones[k];
            sum += (bone < skinning.size() ? skinning[bone] : Matrix4(1)) * weights.Weights[k];
        }
        return sum;
    };
    // Normals that do not cover every position are left out of the copy altogether; the empty
    // vector is what the loop tests for. Tangents follow the same rule.
    std::vector<Vector3> positions(count), normals(_normals.size() >= count ? count : 0);
    std::vector<Vector4> tangents(_tangents.size() >= count ? count : 0);
    for (size_t vertex = 0; vertex < count; ++vertex) {
        const Matrix4 move = blend(vertex);
        positions[vertex] = TransformPoint(move, _positions[vertex]);
        const Vector3 normal = normals.empty() ? Vector3(0) : glm::mat3(move) * _normals[vertex];
        // Blended matrices may scale, so the length is restored, except for a zero normal, which
        // normalizing would turn into invalid numbers.
        if (!normals.empty()) normals[vertex] = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : normal;
        if (!tangents.empty())
            tangents[vertex] = Vector4(glm::mat3(move) * Vector3(_tangents[vertex]), _tangents[vertex].w);
    }
    posed->SetPositions(positions);
    posed->SetNormals(normals);
    posed->SetTangents(tangents);
    posed->SetColors(_colors);
    for (int channel = 0; channel < UvChannels; ++channel) {
        const UvChannel& uvs = _uvs[channel];
        if (uvs.Dimensions > 0)
            posed->SetUvs(channel, uvs.Values.data(), uvs.Values.size() / uvs.Dimensions, uvs.Dimensions);
    }
    posed->_subMeshes = _subMeshes;
    // The coarser shapes share this mesh's skin, so the same matrices fit them. Each call poses
    // that shape's own coarser ones in turn.
    if (ShadowShape) posed->ShadowShape = ShadowShape->Posed(skinning);
    if (LowerDetail) posed->LowerDetail = LowerDetail->Posed(skinning);
    return posed;
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
    // Must be read before the positions grow: it is the offset that turns the other mesh's indices
    // into this one's. `other` has to be a different mesh, as its vectors are read while these
    // grow.
    const int first = VertexCount();
    const size_t count = other._positions.size();
    const glm::mat3 linear(transform);
    for (const Vector3& position : other._positions) _positions.push_back(linear * position + Vector3(transform[3]));
    // Gives the appended vertices the matrix's translation as their origin.
    _origins.resize(_positions.size(), Vector3(transform[3]));
    for (size_t i = 0; i < count && other._normals.size() >= count; ++i) _normals.push_back(linear * other._normals[i]);
    AppendFirst(_tangents, other._tangents, count);
    AppendFirst(_colors, other._colors, count);
    for (int channel = 0; channel < UvChannels; ++channel) {
        const UvChannel& uvs = other._uvs[channel];
        // Overwrites the channel's dimensions, which fits the values already there only because
        // both layouts are equal.
        _uvs[channel].Dimensions = uvs.Dimensions;
        AppendFirst(_uvs[channel].Values, uvs.Values, count * uvs.Dimensions);
    }

    _subMeshes.resize(std::max(SubMeshCount(), 1));
    const std::vector<int>& indices = other.Triangles();
    // Swapping the last two corners undoes that. Appended after 8 vertices, triangle 0 1 2 becomes
    // 8 9 10, or 8 10 9 under a mirror.
    const size_t swap = glm::determinant(linear) < 0 ? 1 : 0; // A mirror turns the winding round.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        _subMeshes[0].insert(_subMeshes[0].end(),
                             {first + indices[i], first + indices[i + 1 + swap], first + indices[i + 2 - swap]});
    }
    _bounds.reset();
    ++_boundsVersion;
    ++_shapeVersion;
    MarkChanged();
}

// Packs three bits for each UV channel, then one each for normals, tangents and colours. A mesh
// with positions, two-component UVs in channel 0 and normals gives 2 << 18 | 4. The skin is not
// part of it.
uint32_t Mesh::Layout() const {
    const size_t count = _positions.size();
    uint32_t layout = 0;
    for (const UvChannel& uvs : _uvs)
        layout = layout << 3 | (uvs.Values.size() >= count * uvs.Dimensions ? uvs.Dimensions : 0);
    for (size_t size : {_normals.size(), _tangents.size(), _colors.size()}) layout = layout << 1 | (size >= count);
    return layout;
}

Vector4 Mesh::Uv(int channel, int vertex) const {
    const UvChannel& uvs = _uvs.at(channel);
    const size_t first = static_cast<size_t>(vertex) * uvs.Dimensions;
    Vector4 uv(0);
    for (int i = 0; i < uvs.Dimensions && first + i < uvs.Values.size(); ++i) uv[i] = uvs.Values[first + i];
    return uv;
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    // Outlives the call, so a reference can be returned for a sub-mesh past the end too.
    static const std::vector<int> none;
    return subMesh < SubMeshCount() ? _subMeshes.at(subMesh) : none;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) {
        // Starts from a real position, since starting from zero would stretch the box to the
        // origin. A mesh without positions gets a box of no size there.
        Vector3 low = _positions.empty() ? Vector3(0) : _positions[0];
        Vector3 high = low;
        for (const Vector3& position : _positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        _bounds = Bounds{low, high};
    }
    return *_bounds;
}

// Call it after SetPositions or Append, which discard the box. The vertex data is untouched, so
// nothing is marked for upload.
void Mesh::SetLocalBounds(const Bounds& bounds) {
    _bounds = bounds;
    ++_boundsVersion;
}

} // namespace Tarvish
