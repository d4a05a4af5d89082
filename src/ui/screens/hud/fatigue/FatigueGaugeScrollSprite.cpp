/*
 * Slides a strip along one axis at Speed and wraps it after one picture's length, so the motion
 * looks endless. OnStart measures that length and keeps the strip's rotation, which OnUpdate
 * builds on each frame.
 */
#include "ui/screens/hud/fatigue/FatigueGaugeScrollSprite.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(FatigueGaugeScrollSprite, Speed, _scrollSprite, _scrollDirection);

void FatigueGaugeScrollSprite::OnStart() {
    Node* sprite = _scrollSprite->GetNode();
    const bool horizontal = _scrollDirection == ScrollDirection::Horizontal;
    // The strip repeats every so many units: the length of one picture of it.
    const float length = static_cast<float>(horizontal ? _scrollSprite->Width() : _scrollSprite->Height()) / 2;
    _scrollLength = (horizontal ? sprite->LocalScale().x : sprite->LocalScale().y) * std::max(1.0f, length);
    _defaultAngle = glm::degrees(glm::eulerAngles(sprite->LocalRotation()));
    _parent = GetNode()->Get<UIPanel>();
}

void FatigueGaugeScrollSprite::OnUpdate() {
    Node* sprite = _scrollSprite->GetNode();
    // At zero or negative speed the strip is turned half round from its starting angle.
    const Vector3 angle = _defaultAngle + Vector3(0, 0, Speed > 0 ? 0 : 180);
    sprite->SetLocalRotation(Quaternion(glm::radians(angle)));
    // With a length of 100, an offset of 95 moved by 10 wraps to 5, which places the strip at -45.
    _offset = Repeat(_offset + Speed * Time::Delta(), _scrollLength);
    Vector3 position = sprite->LocalPosition();
    (_scrollDirection == ScrollDirection::Horizontal ? position.x : position.y) = _offset - _scrollLength / 2;
    sprite->SetLocalPosition(position);
    // Slow scrolling also fades the panel: a speed of 0.3 either way gives alpha 0.3, and 0 hides
    // it.
    if (_parent) _parent->SetAlpha(std::min(1.0f, std::abs(Speed)));
}

} // namespace Tarvish
