// Extra per-vertex values that a widget hands to its own shader, as further texture coordinate sets.
#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

namespace Tarvish {

class Mesh;

/// Channels 1 to 5 are free; a widget adds one value for each of its vertices, from its first vertex on.
class ExtentionUvs {
public:
    std::vector<Vector2>& GetVector2Uvs(int channel) { return std::get<0>(_kinds)[channel]; }
    std::vector<Vector3>& GetVector3Uvs(int channel) { return std::get<1>(_kinds)[channel]; }
    std::vector<Vector4>& GetVector4Uvs(int channel) { return std::get<2>(_kinds)[channel]; }

    /// Adds the values of a widget whose `vertexCount` vertices begin at `firstVertex`; widgets before it that gave
    /// none get zeros.
    void Fill(const ExtentionUvs& widget, std::size_t firstVertex, std::size_t vertexCount);
    void FillMesh(Mesh& mesh);
    void Clear();

private:
    template <class Value>
    using Channels = std::map<int, std::vector<Value>>;

    std::tuple<Channels<Vector2>, Channels<Vector3>, Channels<Vector4>> _kinds;
};

} // namespace Tarvish
