// Reads the typed arrays of a glTF file, checking that they lie within its buffers.
#pragma once

#include <algorithm>
#include <vector>

namespace tinygltf {
class Model;
}

namespace Tarvish {

/// `components` floats for each element; those the file lacks are `missing`. Throws when the accessor is faulty.
std::vector<float> ReadGltfFloats(const tinygltf::Model& file, int accessor, int components, float missing = 0);

/// For a type made of floats only.
template <class T>
std::vector<T> ReadGltfArray(const tinygltf::Model& file, int accessor, float missing = 0) {
    constexpr int Components = sizeof(T) / sizeof(float);
    const std::vector<float> floats = ReadGltfFloats(file, accessor, Components, missing);
    std::vector<T> values(floats.size() / Components);
    std::ranges::copy(floats, reinterpret_cast<float*>(values.data()));
    return values;
}

} // namespace Tarvish
