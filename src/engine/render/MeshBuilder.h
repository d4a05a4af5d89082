// Gathers coloured, textured quads and strips for a mesh that is rebuilt often.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <vector>

namespace Tarvish {

class Mesh;

class MeshBuilder {
public:
    /// An empty builder that keeps its memory from one use to the next. Finish with it before asking again.
    static MeshBuilder& Scratch();

    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color, const Rect& uv = {0, 0, 1, 1});
    /// One cross-section of a strip, with v = 0 at `first` and 1 at `second`. `joined` connects it to the one before.
    void AddRung(Vector3 first, Vector3 second, Color color, float u, bool joined);
    void WriteTo(Mesh& mesh) const;

private:
    std::vector<Vector3> _positions;
    std::vector<Color> _colors;
    std::vector<Vector2> _uvs;
    std::vector<int> _indices;
};

} // namespace Tarvish
