// The quads of one widget, in its own space.
#pragma once

#include "engine/math/Color.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/ExtentionUvs.h"

#include <vector>

namespace Tarvish {

/// Four vertices in a row make a quad, and the three lists are equally long after a fill.
struct UIGeometry {
    /// What a widget's fill appends to.
    using Arguments = UIGeometry;

    std::vector<Vector3> Verts;
    std::vector<Vector2> Uvs;
    std::vector<Color> Cols;
    Tarvish::ExtentionUvs ExtentionUvs;

    bool HasVertices() const { return !Verts.empty(); }
    int VertexCount() const { return static_cast<int>(Verts.size()); }

    void AddQuad(const Box2& area, const Box2& uv, const Color& color) {
        for (const Vector2& corner : area.Corners()) Verts.emplace_back(corner, 0);
        for (const Vector2& corner : uv.Corners()) Uvs.push_back(corner);
        Cols.insert(Cols.end(), 4, color);
    }

    void Clear() {
        Verts.clear();
        Uvs.clear();
        Cols.clear();
        ExtentionUvs.Clear();
    }
};

} // namespace Tarvish
