/*
 * Builds the mesh of one wheel slice. CalcArcVector samples the arc into unit directions and keeps
 * the radii and colours of both bands; DrawArc does the same and marks the widget as changed.
 * OnFill then joins each pair of neighbouring directions into one quad per band. Radii are
 * resolved against the widget's size during the fill, so the stored arc does not depend on that
 * size.
 */
#include "ui/screens/pets/PetMilestoneRollTermTexture.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneRollTermTexture);

namespace {

/// One segment of the arc for every so many degrees.
constexpr float DegreesPerSegment = 4;

} // namespace

void PetMilestoneRollTermTexture::OnAwake() {
    UITexture::OnAwake();
    // A texture that is already set stays. The plain one suffices otherwise, because the bands get
    // their colours from the vertices.
    if (!GetMainTexture()) SetMainTexture(Texture::Plain());
}

void PetMilestoneRollTermTexture::CalcArcVector(float start, float end, float inner1, float outer1, Color color1,
                                                float inner2, float outer2, Color color2) {
    _vectors.clear();
    _values = {inner1, outer1, inner2, outer2};
    _colors = {color1, color2};
    while (start > end) end += 360;
    // At least one segment, so an arc narrower than 4 degrees still has two points. An arc from
    // 350 to 10 has its end raised to 370, and its 20 degrees make 5 segments.
    const int count = std::max(1, static_cast<int>((end - start) / DegreesPerSegment));
    // The bound is inclusive: 5 segments need 6 points, the last lying on the end angle.
    for (int index = 0; index <= count; ++index) {
        const float radians = glm::radians(start + (end - start) * static_cast<float>(index) / count);
        _vectors.emplace_back(std::cos(radians), std::sin(radians));
    }
}

void PetMilestoneRollTermTexture::DrawArc(float start, float end, float inner1, float outer1, Color color1,
                                          float inner2, float outer2, Color color2) {
    CalcArcVector(start, end, inner1, outer1, color1, inner2, outer2, color2);
    MarkAsChanged();
}

// With a size of 100, an argument of 40 gives 40, 0.5 gives 50, 0 gives 100 and -10 gives 90.
// Exactly 1 is a fraction, so it means the whole size.
float PetMilestoneRollTermTexture::GetSizeByArgument(float size, float argument) {
    if (argument > 1) return argument;
    if (argument > 0) return size * argument;
    return size + argument;
}

void PetMilestoneRollTermTexture::OnFill(UIGeometry::Arguments& arguments) {
    const int points = static_cast<int>(_vectors.size());
    if (points < 2) return;
    const int offset = arguments.VertexCount();
    const Vector2 size = LocalSize();
    const float half = std::min(size.x, size.y) / 2;
    const Vector2 center = LocalBox().Center();
    for (int index = 0; index + 1 < points; ++index) {
        const float u0 = std::clamp(static_cast<float>(index) / points, 0.0f, 1.0f);
        const float u1 = std::clamp(static_cast<float>(index + 1) / points, 0.0f, 1.0f);
        const Box2 uv{{u0, 0}, {u1, 1}};
        for (int band = 0; band < 2; ++band) {
            const float inner = _values[band * 2], outer = _values[band * 2 + 1];
            // Compares the raw arguments, before they become radii, so both must use the same
            // notation. An empty band is skipped.
            if (inner >= outer) continue;
            const float from = GetSizeByArgument(half, inner), to = GetSizeByArgument(half, outer);
            const Vector2 a = _vectors[index], b = _vectors[index + 1];
            // The corners run inner, outer, outer, inner; FillTexture lists its texture
            // coordinates in that same order.
            FillTexture(arguments, {center + a * from, center + a * to, center + b * to, center + b * from},
                        _colors[band], uv);
        }
    }
    FinishFill(offset, arguments);
}

void PetMilestoneRollTermTexture::FillTexture(UIGeometry::Arguments& arguments, const std::array<Vector2, 4>& corners,
                                              Color color, const Box2& uv) const {
    Color tint = color * GetColor();
    // Replaces the alpha left by the multiplication with the band's own times the widget's final
    // one.
    tint.a = color.a * FinalAlpha();
    for (const Vector2& corner : corners) arguments.Verts.emplace_back(corner, 0);
    arguments.Uvs.insert(arguments.Uvs.end(), {{uv.Min.x, 0}, {uv.Min.x, 1}, {uv.Max.x, 1}, {uv.Max.x, 0}});
    arguments.Cols.insert(arguments.Cols.end(), 4, tint);
}

} // namespace Tarvish
