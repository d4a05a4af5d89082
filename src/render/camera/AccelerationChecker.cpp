/*
 * Turns accelerometer readings into a camera lean, rest and motion events and a debug shake
 * gesture. Each fixed update records a reading first, since the later steps use the average and
 * the change that Record leaves behind. The tilt lean and the walking lean are then added into the
 * angle that the camera side can fetch.
 */
#include "render/camera/AccelerationChecker.h"

#include "actors/control/LocalMoveOperator.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/logging/Debug.h"
#include "engine/app/Handset.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/devtools/DevelopmentGroup.h"

#include <numeric>

namespace Tarvish {
namespace {

constexpr float CameraYaw = 45;
/// The reading along y of a device held as one reads a book.
constexpr float RestingTilt = 0.5f;
constexpr float ShakeSquaredChange = 5;
constexpr int FullShakeLevel = 10;

/// None while the player stands.
std::optional<float> WalkingYaw() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !player->IsMoving) return std::nullopt;
    return PlayerController::HasInstance() ? PlayerController::MoveOperator().LastSentYaw() : player->CurrentYaw();
}

} // namespace

DEFINE_COMPONENT(AccelerationChecker, _accelerationCameraLean, _moveDirectionCameraLean, _cameraLeanSpeed,
                 _equilibriumThreshold);

Vector3 AccelerationChecker::Acceleration() {
    return HasInstance() ? Instance()->_filteredAcc : Vector3();
}

void AccelerationChecker::OnFixedUpdate() {
    // Under the loading curtain everything stands still: readings, leans and shake level keep
    // their last values.
    if (UIManager::IsLoadingCurtain()) return;
    const std::optional<Vector3> reading = Handset::Current().Acceleration();
    Record(reading.value_or(Vector3()));
    UpdateEquilibrium();
    UpdateWalkingLean();
    // A device without the sensor is not tilted, though it reads as lying flat.
    const Vector2 tilt = reading ? Vector2(_filteredAcc.y - RestingTilt, _filteredAcc.x) / 2.f : Vector2();
    _finalCamLeanAngle = Vector3(_moveCamLeanAngle + _accelerationCameraLean * tilt, 0);
    // The shake level is counted in debug builds only, as the second condition is not reached
    // otherwise.
    if (Debug::IsDebugBuild() && CheckShake()) DevelopmentGroup::ToggleDebugUi();
}

void AccelerationChecker::Record(Vector3 reading) {
    // The slot about to be overwritten holds the oldest reading, so once the ring is full the
    // change spans 20 fixed updates, not one.
    _relativeAcc = reading - std::exchange(_readings[_nextReading], reading);
    _nextReading = (_nextReading + 1) % AccFilterSize;
    _filteredAcc = std::accumulate(_readings.begin(), _readings.end(), Vector3()) / static_cast<float>(AccFilterSize);
}

void AccelerationChecker::UpdateEquilibrium() {
    const float change = std::max({std::abs(_relativeAcc.x), std::abs(_relativeAcc.y), std::abs(_relativeAcc.z)});
    // A change exactly at the threshold keeps the present state. As the state starts out of
    // equilibrium, the first calm update raises ComebackEquilibrium.
    if (_isEquilibrium ? change <= _equilibriumThreshold : change >= _equilibriumThreshold) return;
    _isEquilibrium = !_isEquilibrium;
    (_isEquilibrium ? ComebackEquilibrium : BrokenEquilibrium).Raise();
}

void AccelerationChecker::UpdateWalkingLean() {
    Vector2 target;
    if (const std::optional<float> yaw = WalkingYaw()) {
        // Walking at yaw 45 gives angle 0 and the full pitch lean with no yaw lean; at 135 it is
        // the yaw lean alone.
        const float angle = glm::radians(*yaw - CameraYaw);
        target = Vector2(std::cos(angle), std::sin(angle)) * _moveDirectionCameraLean;
    }
    for (int axis = 0; axis < 2; ++axis)
        _moveCamLeanAngle[axis] =
            MoveTowards(_moveCamLeanAngle[axis], target[axis], _cameraLeanSpeed * Time::FixedDelta);
}

bool AccelerationChecker::CheckShake() {
    const bool violent = glm::dot(_relativeAcc, _relativeAcc) > ShakeSquaredChange;
    // Ten violent updates in a row fill the level from 0 to 10, and each quieter one takes a step
    // back. A change of (2, 1, 1) counts as violent, its square being 6.
    _shakeLevel = std::clamp(_shakeLevel + (violent ? 1 : -1), 0, FullShakeLevel);
    if (_shakeLevel == 0) _isShaken = false;
    // Reports a shake once. The flag is touched only at the full level and cleared only when the
    // level is back at 0, so shaking on does not toggle the UI again.
    return _shakeLevel == FullShakeLevel && !std::exchange(_isShaken, true);
}

} // namespace Tarvish
