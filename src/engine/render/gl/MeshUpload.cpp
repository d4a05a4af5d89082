// The part of Mesh that talks to GL.
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/VertexAttribute.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Tarvish {
namespace {

static_assert(VertexAttribute::Origin - VertexAttribute::FirstUv == Mesh::UvChannels);
static_assert(sizeof(Color) == 4 * sizeof(float));

struct Stream {
    GLuint Attribute = 0;
    int Floats = 0;
    const void* Data = nullptr; ///< Null when the mesh lacks this data.
};

template <class T>
const void* DataOf(const std::vector<T>& values, size_t needed) {
    return needed > 0 && values.size() >= needed ? values.data() : nullptr;
}

const void* AtOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

/// Gives the bound buffer room for that many bytes, keeping what it has when that is enough. A mesh refilled every
/// frame so reuses its memory: a software driver would otherwise take fresh memory for each upload and fault in every
/// page.
void Reserve(GLenum target, size_t bytes) {
    GLint held = 0;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &held);
    if (held > 0 && bytes <= static_cast<size_t>(held)) return;
    glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
}

} // namespace

void Mesh::Submit(int subMesh, bool backwards) {
    if (subMesh >= SubMeshCount() || _subMeshes[subMesh].empty()) return;
    backwards &= BlendsBackwards;
    _changed |= _vertexArray.Ensure();
    _changed |= backwards && !_backwardsUploaded;
    _backwardsUploaded |= backwards;
    glBindVertexArray(_vertexArray.Name());
    if (std::exchange(_changed, false)) Upload();
    if (!_drawable) return;
    size_t firstIndex = 0;
    for (int i = 0; i < subMesh; ++i) firstIndex += _subMeshes[i].size();
    // The backward sub-meshes follow all of those in their order, in the same order among themselves.
    if (backwards)
        for (const std::vector<int>& indices : _subMeshes) firstIndex += indices.size();
    glDrawRangeElements(GL_TRIANGLES, 0, VertexCount() - 1, static_cast<GLsizei>(_subMeshes[subMesh].size()),
                        GL_UNSIGNED_INT, AtOffset(firstIndex * sizeof(int)));
}

void Mesh::Upload() {
    size_t indexCount = 0;
    _drawable = true;
    for (const std::vector<int>& indices : _subMeshes) {
        indexCount += indices.size();
        _drawable &= std::ranges::all_of(indices, [this](unsigned index) { return index < _positions.size(); });
    }
    if (!_drawable) {
        Log::Error("The mesh '" + Name + "' has triangles that refer to missing vertices");
        return;
    }
    UploadVertices();

    _indexBuffer.Ensure();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    Reserve(GL_ELEMENT_ARRAY_BUFFER, (_backwardsUploaded ? 2 : 1) * indexCount * sizeof(int));
    size_t offset = 0;
    const auto lay = [&offset](const std::vector<int>& indices) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, indices.size() * sizeof(int), indices.data());
        offset += indices.size() * sizeof(int);
    };
    for (const std::vector<int>& indices : _subMeshes) lay(indices);
    if (_backwardsUploaded)
        for (const std::vector<int>& indices : _subMeshes) lay(TrianglesBackwards(indices));
}

// One record a vertex, each attribute at the same place in every record. The driver compiles its vertex stage for
// the layout, the arrays' offsets among them: with each array laid after the last, those grew with the vertex count,
// and every mesh of another size, as an interface's texts, cost a vertex stage of its own.
void Mesh::UploadVertices() {
    const size_t count = _positions.size();
    std::array<Stream, VertexAttribute::Origin + 1> streams{{
        {VertexAttribute::Position, 3, DataOf(_positions, count)},
        {VertexAttribute::Normal, 3, DataOf(_normals, count)},
        {VertexAttribute::Tangent, 4, DataOf(_tangents, count)},
        {VertexAttribute::Color, 4, DataOf(_colors, count)},
    }};
    for (GLuint channel = 0; channel < UvChannels; ++channel) {
        const UvChannel& uvs = _uvs[channel];
        const GLuint attribute = VertexAttribute::FirstUv + channel;
        streams[attribute] = {attribute, uvs.Dimensions, DataOf(uvs.Values, count * uvs.Dimensions)};
    }
    streams[VertexAttribute::Origin] = {VertexAttribute::Origin, 3, DataOf(_origins, count)};

    const size_t skinSize = IsSkinned() ? sizeof(BoneWeights) : 0;
    size_t stride = skinSize;
    for (const Stream& stream : streams) stride += stream.Data ? stream.Floats * sizeof(float) : 0;
    const size_t size = count * stride;
    _vertexBuffer.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    Reserve(GL_ARRAY_BUFFER, size);
    // Written in place: a copy on this side first would add a large mesh's size to the peak of memory.
    auto* records = size == 0
                        ? nullptr
                        : static_cast<std::byte*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size),
                                                                   GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT));
    const auto lay = [&](size_t offset, const void* data, size_t bytes) {
        if (!records) return;
        const auto* from = static_cast<const std::byte*>(data);
        for (size_t vertex = 0; vertex < count; ++vertex)
            std::memcpy(records + vertex * stride + offset, from + vertex * bytes, bytes);
    };

    for (GLuint attribute : {VertexAttribute::Bones, VertexAttribute::Weights})
        (IsSkinned() ? glEnableVertexAttribArray : glDisableVertexAttribArray)(attribute);
    if (IsSkinned()) {
        lay(0, _weights.data(), sizeof(BoneWeights));
        glVertexAttribPointer(VertexAttribute::Bones, 4, GL_UNSIGNED_BYTE, false, static_cast<GLsizei>(stride),
                              AtOffset(offsetof(BoneWeights, Bones)));
        glVertexAttribPointer(VertexAttribute::Weights, 4, GL_FLOAT, false, static_cast<GLsizei>(stride),
                              AtOffset(offsetof(BoneWeights, Weights)));
    }
    size_t offset = skinSize;
    for (const Stream& stream : streams) {
        (stream.Data ? glEnableVertexAttribArray : glDisableVertexAttribArray)(stream.Attribute);
        if (!stream.Data) continue;
        const size_t bytes = stream.Floats * sizeof(float);
        lay(offset, stream.Data, bytes);
        glVertexAttribPointer(stream.Attribute, stream.Floats, GL_FLOAT, false, static_cast<GLsizei>(stride),
                              AtOffset(offset));
        offset += bytes;
    }
    if (records) glUnmapBuffer(GL_ARRAY_BUFFER);
}

int Mesh::GpuObjects(std::unordered_set<const Mesh*>& counted) const {
    if (!counted.insert(this).second) return 0;
    int count = 0;
    for (const GpuHandle* handle : {&_vertexArray, &_vertexBuffer, &_indexBuffer}) count += handle->Name() != 0;
    for (const Mesh* kept : {_silhouette.get(), LowerDetail.get(), ShadowShape.get()})
        if (kept) count += kept->GpuObjects(counted);
    return count;
}

} // namespace Tarvish
