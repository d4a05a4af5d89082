/*
 * Turns the spine bone towards a fixed z angle on top of the pose that it finds in late update.
 * SetActive only sets the target ratio and wakes the component; OnLateUpdate moves the current
 * ratio there and goes back to sleep once both are zero.
 */
#include "actors/player/RidingStabilizer.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"

#include "actors/character/CharacterBehavior.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

namespace Tarvish {

DEFINE_COMPONENT(RidingStabilizer, _blendSpeed, _spinePitch);

void RidingStabilizer::SetActive(bool active) {
    _targetRatio = active ? 1 : 0;
    if (active) SetEnabled(true);
}

void RidingStabilizer::OnLateUpdate() {
    // At the default speed of 2 a full blend takes half a second.
    _curRatio = MoveTowards(_curRatio, _targetRatio, Time::Delta() * _blendSpeed);
    const auto* character = GetNode()->Get<CharacterBehavior>();
    Node* spine = character ? character->GetBodyPartTransform(Shared::Battle::BodyPart::Back, true) : nullptr;
    if (!spine || (_curRatio == 0 && _targetRatio == 0)) return SetEnabled(false);

    const auto* player = dynamic_cast<const PlayerBehavior*>(character);
    const bool riding = player && player->Driver && player->Driver->IsRiding();
    const float pitch = riding ? player->Driver->SpinePitchAtRiding() : _spinePitch;
    const Vector3 animated = ToEuler(spine->Rotation());
    // Only z is replaced; x and y stay as animated.
    spine->SetRotation(glm::slerp(spine->Rotation(), FromEuler({animated.x, animated.y, pitch}), _curRatio));
}

} // namespace Tarvish
