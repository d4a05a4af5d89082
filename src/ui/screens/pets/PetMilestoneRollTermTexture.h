// One slice of the milestone wheel: two concentric bands along an arc, the full ring in a faint colour and an inner
// stripe whose thickness tells the slice's grade.
#pragma once

#include "ui/toolkit/widgets/UITexture.h"

#include <array>
#include <vector>

namespace Tarvish {

class PetMilestoneRollTermTexture : public UITexture {
    COMPONENT(PetMilestoneRollTermTexture, UITexture)

public:
    /// Angles in degrees, counter-clockwise from the right. A radius argument above 1 is in pixels, one in (0, 1] a
    /// part of the half-size, and one of 0 or less is taken off the half-size.
    void CalcArcVector(float start, float end, float inner1, float outer1, Color color1, float inner2, float outer2,
                       Color color2);
    void DrawArc(float start, float end, float inner1, float outer1, Color color1, float inner2, float outer2,
                 Color color2);
    static float GetSizeByArgument(float size, float argument);

    const std::vector<Vector2>& Points() const { return _vectors; }

protected:
    void OnAwake() override;
    void OnFill(UIGeometry::Arguments& arguments) override;

private:
    void FillTexture(UIGeometry::Arguments& arguments, const std::array<Vector2, 4>& corners, Color color,
                     const Box2& uv) const;

    std::vector<Vector2> _vectors;
    std::array<float, 4> _values{};
    std::array<Color, 2> _colors{};
};

} // namespace Tarvish
