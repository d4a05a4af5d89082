// Extra per-vertex values that a widget hands to its own shader, as further texture coordinate sets.
#pragma once

#include "engine/math/Vector.h"

#include <cstddef>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Tarvish {

class Mesh;

/// Channels 1 to 5 are free; a widget adds one value for each of its vertices, from its first vertex on.
class ExtentionUvs {
public:
    ExtentionUvs() = default;
    ExtentionUvs(const ExtentionUvs& other) : _kinds(other._kinds ? std::make_unique<Kinds>(*other._kinds) : nullptr) {}
    ExtentionUvs& operator=(const ExtentionUvs& other) {
        if (this != &other) _kinds = other._kinds ? std::make_unique<Kinds>(*other._kinds) : nullptr;
        return *this;
    }
    ExtentionUvs(ExtentionUvs&&) noexcept = default;
    ExtentionUvs& operator=(ExtentionUvs&&) noexcept = default;
    ~ExtentionUvs() = default;

    std::vector<Vector2>& GetVector2Uvs(int channel) { return std::get<0>(Made())[channel]; }
    std::vector<Vector3>& GetVector3Uvs(int channel) { return std::get<1>(Made())[channel]; }
    std::vector<Vector4>& GetVector4Uvs(int channel) { return std::get<2>(Made())[channel]; }

    /// Adds the values of a widget whose `vertexCount` vertices begin at `firstVertex`; widgets before it that gave
    /// none get zeros.
    void Fill(const ExtentionUvs& widget, std::size_t firstVertex, std::size_t vertexCount);
    void FillMesh(Mesh& mesh);
    void Clear();

private:
    template <class Value>
    using Channels = std::map<int, std::vector<Value>>;
    using Kinds = std::tuple<Channels<Vector2>, Channels<Vector3>, Channels<Vector4>>;

    Kinds& Made() {
        if (!_kinds) _kinds = std::make_unique<Kinds>();
        return *_kinds;
    }

    /// Made when a channel is first asked for: most widgets give none, and every widget has its geometry.
    std::unique_ptr<Kinds> _kinds;
};

} // namespace Tarvish
