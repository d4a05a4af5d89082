/*
 * Keeps a list of the players in the trigger and turns the door leaf by it. While anyone is
 * inside, the fixed update drives the leaf to its open yaw; when the last one leaves, a coroutine
 * swings it shut. Both write the same rotation, so an entering player stops the coroutine first.
 */
#include "actors/model/props/DoorOpener.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"

namespace Tarvish {
namespace {

constexpr float OpenYaw = 80;
constexpr float OpeningDegreesPerSecond = 300;
constexpr float DampingDegreesPerSecond = 90;
constexpr float WobbleRadiansPerSecond = 5;
/// A wobble smaller than this cannot be seen.
constexpr float ShutWithin = 0.05f;

} // namespace

DEFINE_COMPONENT(DoorOpener, _doorTarget);

void DoorOpener::OnAwake() {
    for (Collider* trigger : GetNode()->GetAll<Collider>()) {
        trigger->Entered.Add(this, &DoorOpener::OnEntered);
        trigger->Exited.Add(this, &DoorOpener::OnExited);
    }
}

void DoorOpener::OnEntered(Collider* other) {
    if (other->GetNode()->Tag != "Player") return;
    _playersInside.emplace_back(other);
    // The sign tells on which side of the door the player stands. Whoever entered last decides the
    // direction for everyone inside.
    const float side = glm::dot(GetNode()->Position() - other->GetNode()->Position(), GetNode()->Right());
    _openTargetYaw = side < 0 ? OpenYaw : -OpenYaw;
    _closeRoutine.Stop();
}

void DoorOpener::OnExited(Collider* other) {
    // A player who has vanished in the doorway is null both here and in the list.
    const auto left = std::erase_if(_playersInside, [other](const Ref<Collider>& inside) { return inside == other; });
    // Without the check on `left`, a passer-by who was never listed would start the closing swing
    // again.
    if (left > 0 && _playersInside.empty()) _closeRoutine.Start(this, SwingShut());
}

void DoorOpener::OnFixedUpdate() {
    if (_playersInside.empty() || Approximately(LeafYaw(), _openTargetYaw)) return;
    SetLeafYaw(MoveTowards(LeafYaw(), _openTargetYaw, OpeningDegreesPerSecond * Time::FixedDelta));
}

Routine DoorOpener::SwingShut() {
    const float initial = LeafYaw();
    float phase = 0;
    for (float amplitude = initial; std::abs(amplitude) > ShutWithin; co_await NextFrame()) {
        // The fade slows with the amplitude: from 80 degrees it starts at 90 degrees a second, and
        // at 40 it is down to 45. The ratio stays positive for a leaf opened to either side, and a
        // leaf that starts shut never gets as far as the division.
        amplitude = MoveTowards(amplitude, 0, Time::Delta() * DampingDegreesPerSecond * amplitude / initial);
        phase += Time::Delta() * WobbleRadiansPerSecond;
        SetLeafYaw(std::cos(phase) * amplitude);
    }
    SetLeafYaw(0);
}

float DoorOpener::LeafYaw() const {
    // Brings the yaw into a signed range, so that 280 reads as -80 and can be compared with the
    // target.
    return DeltaAngle(0, ToEuler(_doorTarget->LocalRotation()).y);
}

void DoorOpener::SetLeafYaw(float yaw) {
    _doorTarget->SetLocalRotation(AngleAxis(yaw, Axis::Up));
}

} // namespace Tarvish
