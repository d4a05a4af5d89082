#include "ui/toolkit/tweens/RotateColor.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(RotateColor, _speed, _spotSize, _color1, _color2);

float RotateColor::SideToRadian(float width, float height, float length) {
    const float along = Repeat(length, 2 * (width + height));
    const auto passed = [along](float start, float side) { return std::clamp(along - start, 0.f, side); };
    const float x = passed(0, width) - passed(width + height, width) - width / 2;
    const float y = height / 2 - passed(width, height) + passed(2 * width + height, height);
    return std::atan2(y, x);
}

float RotateColor::RadianDiff(float from, float to) {
    return glm::radians(DeltaAngle(glm::degrees(from), glm::degrees(to)));
}

void RotateColor::OnFill(UIGeometry::Arguments& arguments) {
    const std::size_t start = arguments.Verts.size();
    UISprite::OnFill(arguments);

    const Vector2 size = LocalSize();
    const auto position = static_cast<float>(std::fmod(Time::Now() * _speed, 2 * (size.x + size.y)));
    const float center = SideToRadian(size.x, size.y, position);
    const float trailing = SideToRadian(size.x, size.y, position - _spotSize / 2);
    const float leading = SideToRadian(size.x, size.y, position + _spotSize / 2);
    for (std::size_t index = start; index < arguments.Verts.size(); ++index) {
        const Vector3 offset = arguments.Verts[index] - LocalCenter();
        const float fromCenter = RadianDiff(center, std::atan2(offset.y, offset.x));
        const float toEdge = RadianDiff(center, fromCenter > 0 ? trailing : leading);
        const Color color = toEdge == 0 ? _color1 : Lerp(_color2, _color1, std::abs(fromCenter / toEdge));
        arguments.Cols[index] = color.WithAlpha(color.a * arguments.Cols[index].a);
    }
}

} // namespace Tarvish
