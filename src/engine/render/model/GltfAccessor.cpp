/*
 * Turns a glTF accessor, which describes numbers of some component type lying in a buffer, into a
 * flat list of floats. ReadGltfFloats follows the accessor to its view and buffer, checks the
 * range it covers, and then walks it element by element with the reader that ReaderOf picks for
 * the component type.
 */
#include "engine/render/model/GltfAccessor.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Tarvish {
namespace {

// Copied rather than cast in place, because the bytes need not be aligned for T.
template <class T>
float Read(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // A signed type reaches one further below zero than above: the byte -128 gives -128 / 127,
    // about -1.008, which is raised to -1.
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.f) : number;
}

auto ReaderOf(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>;
    default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

} // namespace

std::vector<float> ReadGltfFloats(const tinygltf::Model& file, int index, int components, float missing) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    if (accessor.sparse.isSparse || accessor.bufferView < 0)
        throw std::runtime_error("sparse accessors are not supported");
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    const auto read = ReaderOf(accessor.componentType);
    const size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stored = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    // Must come before the range check, where a count of 0 would make `count - 1` wrap round.
    if (accessor.count == 0) return {};

    // The parts are held to the buffer's size one by one before they are added, since a huge
    // offset could wrap the sum round to a small one.
    const size_t start = view.byteOffset + accessor.byteOffset;
    if (stride <= 0 || std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() ||
        start + (accessor.count - 1) * stride + stored * componentSize > buffer.size())
        throw std::runtime_error("an accessor reaches outside its buffer");

    // A three-component colour read as four with `missing` 1 keeps that 1 as its alpha.
    std::vector<float> values(accessor.count * components, missing);
    for (size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* bytes = buffer.data() + start + element * stride;
        for (int i = 0; i < std::min(stored, components); ++i)
            values[element * components + i] = read(bytes + i * componentSize, accessor.normalized);
    }
    return values;
}

} // namespace Tarvish
