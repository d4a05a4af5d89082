// Reads the accelerometer, and leans the camera with the device's tilt and toward where the player walks.
#pragma once

#include "core/scene/Singleton.h"

#include <array>

namespace Tarvish {

class AccelerationChecker : public Singleton<AccelerationChecker> {
    COMPONENT(AccelerationChecker, Singleton)
public:
    static constexpr int AccFilterSize = 20;

    /// The average of the last readings, in units of gravity.
    static Vector3 Acceleration();

    /// The device has begun to move; it has come to rest.
    Event<> BrokenEquilibrium;
    Event<> ComebackEquilibrium;

    /// Euler degrees.
    Vector3 FinalCamLeanAngle() const { return _finalCamLeanAngle; }

private:
    void OnFixedUpdate() override;

    void Record(Vector3 reading);
    void UpdateEquilibrium();
    void UpdateWalkingLean();
    bool CheckShake();

    /// Degrees of pitch and of yaw.
    Vector2 _accelerationCameraLean;
    Vector2 _moveDirectionCameraLean;
    /// Degrees a second.
    float _cameraLeanSpeed = 0;
    float _equilibriumThreshold = 0;

    std::array<Vector3, AccFilterSize> _readings;
    int _nextReading = 0;
    Vector3 _filteredAcc;
    /// The change over the span of the readings.
    Vector3 _relativeAcc;
    bool _isEquilibrium = false;
    Vector2 _moveCamLeanAngle;
    Vector3 _finalCamLeanAngle;
    int _shakeLevel = 0;
    bool _isShaken = false;
};

} // namespace Tarvish
