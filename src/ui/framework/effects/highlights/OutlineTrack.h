// A band of even width along a closed outline, with rounded outer corners, as a ring of cross-sections.
#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace Tarvish {

class OutlineTrack {
public:
    /// Its ends, as seen in the direction of travel.
    struct Section {
        Vector2 Left;
        Vector2 Right;
    };

    OutlineTrack() = default;
    /// Neighbouring points must differ.
    OutlineTrack(std::span<const Vector3> points, float width);

    int Count() const { return static_cast<int>(_sections.size()); }
    /// Between the sections of those numbers, round and round.
    Section At(float position) const;

private:
    void FillLine(Vector2 from, Vector2 to);
    void FillCorner(Vector2 point, Vector2 incoming, Vector2 outgoing);

    float _width = 0;
    std::vector<Section> _sections;
};

} // namespace Tarvish
