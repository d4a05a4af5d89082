/*
 * Draws copies of one sprite evenly around a circle inside the widget and turns the whole node at
 * a steady rate. The circle's radius, half the shorter side, sets both the number of copies and
 * the turning rate. OnFill builds the geometry, while OnUpdate only rotates the node.
 */
#include "ui/screens/pets/RollDecorationSprite.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(RollDecorationSprite, _width, _height, _distance, _useRadialGradient, _useDefaultAlpha, _gradient,
                 _rotateSpeed);

namespace {

constexpr float TwoPi = 6.2831855f;

} // namespace

float RollDecorationSprite::HalfSize() const {
    const Vector2 size = LocalSize();
    return std::min(size.x, size.y) * 0.5f;
}

// Converts a speed along the rim into degrees: with a radius of 50, a speed of about 314 is one
// full turn, 360. The radius is read here once, so a later resize keeps the old rate.
void RollDecorationSprite::SetRotateSpeed(float speed) {
    const float half = HalfSize();
    _rotateSpeed = half > 0 ? speed / (half * TwoPi) * 360 : 0;
}

// A radius of 60 and a distance of 40 give 377 / 40, or 9.4, hence 9 copies. The rounding
// stretches or narrows the real gap so that the circle closes evenly.
int RollDecorationSprite::CopyCount() const {
    if (_distance < 1) return 0;
    return static_cast<int>(std::nearbyint(HalfSize() * TwoPi / _distance));
}

void RollDecorationSprite::OnUpdate() {
    if (_rotateSpeed == 0) return;
    Node* node = GetNode();
    node->SetLocalRotation(node->LocalRotation() * AngleAxis(_rotateSpeed * Time::Delta(), Axis::Forward));
}

Color RollDecorationSprite::GradientAt(float position) const {
    if (_gradient.empty()) return GetColor();
    if (_gradient.size() == 1) return _gradient.front();
    const float scaled = std::clamp(position, 0.0f, 1.0f) * static_cast<float>(_gradient.size() - 1);
    // Capped so that index + 1 stays in range: with three colours, position 1 gives index 1 and t
    // 1, which is the last colour.
    const auto index = std::min(static_cast<std::size_t>(scaled), _gradient.size() - 2);
    const float t = scaled - static_cast<float>(index);
    return _gradient[index] * (1 - t) + _gradient[index + 1] * t;
}

void RollDecorationSprite::OnFill(UIGeometry::Arguments& arguments) {
    const UISpriteData* sprite = GetAtlasSprite();
    if (!sprite || _width < 1 || _height < 1) return;
    const int count = CopyCount();
    if (count < 1) return;
    // Taken before drawing, so that FinishFill knows where this sprite's vertices begin.
    const int offset = arguments.VertexCount();
    const float half = HalfSize();
    const Vector2 center = LocalBox().Center();
    for (int index = 0; index < count; ++index) {
        const float degrees = static_cast<float>(index) * 360 / static_cast<float>(count);
        const float radians = glm::radians(degrees);
        Color color = _useRadialGradient ? GradientAt(static_cast<float>(index) / count) : GetColor();
        // Without the default alpha, the colour's own alpha is replaced by 1 and FinalAlpha alone
        // decides.
        if (!_useDefaultAlpha) color.a = 1;
        color.a *= FinalAlpha();
        DrawSprite(arguments, {.Sprite = sprite,
                               .Position = center + Vector2(std::cos(radians), std::sin(radians)) * half,
                               .Size = {_width, _height},
                               .Color = color,
                               .Angle = degrees - 90});
    }
    FinishFill(offset, arguments);
}

} // namespace Tarvish
