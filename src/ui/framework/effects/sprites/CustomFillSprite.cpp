/*
 * Appends cropped quads to the fill buffers. Both forms of DrawSprite first let AppendCrop write
 * four texture coordinates, then place the corners of the box that it returns and add four
 * colours, so that the three lists grow in step. If the crop leaves nothing, none of them is
 * touched.
 */
#include "ui/framework/effects/sprites/CustomFillSprite.h"

#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(CustomFillSprite);

std::optional<Box2> CustomFillSprite::AppendCrop(UIGeometry::Arguments& arguments, const UISpriteData& sprite,
                                                 const Rect& window) const {
    const Box2 visible = sprite.VisiblePart();
    const Box2 crop{window.Min(), window.Max()};
    // Nothing has been appended yet, so a caller can give up here without leaving coordinates that
    // have no vertices.
    if (!crop.Overlaps(visible)) return std::nullopt;

    Box2 kept{{0, 0}, {1, 1}};
    Box2 covered = visible;
    for (const int axis : {0, 1}) {
        if (visible.Min[axis] < crop.Min[axis]) {
            // Measured within the visible part, as it is applied to the picture's UvOf box: with a
            // visible part from 0.2 to 1 and a window from 0.6, it starts at 0.5.
            kept.Min[axis] = InverseLerp(visible.Min[axis], visible.Max[axis], crop.Min[axis]);
            covered.Min[axis] = 0;
            covered.Max[axis] = Lerp(crop.Min[axis], 1.f, covered.Max[axis]);
        }
        if (visible.Max[axis] > crop.Max[axis]) {
            kept.Max[axis] = InverseLerp(visible.Min[axis], visible.Max[axis], crop.Max[axis]);
            covered.Max[axis] = 1;
            covered.Min[axis] = Lerp(0.f, crop.Max[axis], covered.Min[axis]);
        }
    }
    for (const Vector2& uv : UvOf(sprite).Part(kept).Corners()) arguments.Uvs.push_back(uv);
    return covered;
}

void CustomFillSprite::DrawSprite(UIGeometry::Arguments& arguments, const DrawParam& param) const {
    if (!param.Sprite || param.Rect.Width <= 0 || param.Rect.Height <= 0) return;
    const std::optional<Box2> covered = AppendCrop(arguments, *param.Sprite, param.Rect);
    if (!covered) return;

    const Vector2 right(std::cos(glm::radians(param.Angle)), std::sin(glm::radians(param.Angle)));
    const Vector2 up(-right.y, right.x);
    for (const Vector2& corner : covered->Corners()) {
        // The pivot is the point that turning leaves in place. With a pivot of 0.5 and a width of
        // 20, the corner at x = 0 lies 10 to its left before the turn.
        const Vector2 fromPivot = (corner - param.Pivot) * param.Size;
        arguments.Verts.emplace_back(param.Position + right * fromPivot.x + up * fromPivot.y, 0);
    }
    const Color low = GetApplyGradient() ? GetGradientTop() : param.Color;
    const Color high = GetApplyGradient() ? GetGradientBottom() : param.Color;
    arguments.Cols.insert(arguments.Cols.end(), {low, high, high, low});
}

void CustomFillSprite::DrawSprite(UIGeometry::Arguments& arguments, const UISpriteData* sprite,
                                  const std::array<Vector2, 4>& corners, Color color, const Rect& window) const {
    const std::optional<Box2> covered = sprite ? AppendCrop(arguments, *sprite, window) : std::nullopt;
    if (!covered) return;
    for (const Vector2& point : covered->Corners()) {
        // First x along the bottom and top edges, then y between the two, so the four corners need
        // not form a rectangle.
        const Vector2 bottom = Lerp(corners[0], corners[3], point.x);
        const Vector2 top = Lerp(corners[1], corners[2], point.x);
        arguments.Verts.emplace_back(Lerp(bottom, top, point.y), 0);
    }
    arguments.Cols.insert(arguments.Cols.end(), 4, color * GetColor().WithAlpha(FinalAlpha()));
}

} // namespace Tarvish
