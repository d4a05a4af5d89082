// Sways a cut-scene's camera gently about its place, easing from one random offset to the next.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish::Cutscene {

class CameraWiggle : public Component {
    COMPONENT(CameraWiggle, Component)

public:
    /// Stopped, it keeps the last offset; started again, it eases on from there.
    void Play(bool on);
    bool IsWiggling() const { return _isWiggling; }
    Vector3 Offset() const { return _offset; }
    /// Quadratic ease in and out of a fraction.
    static float InOut(float fraction);

private:
    void OnUpdate() override;

    float _wiggleXyScale = 4;
    float _wiggleZScale = 2;
    /// Seconds a swing.
    float _defaultWiggleTime = 1.2f;

    Vector3 _offset;
    Vector3 _targetPosition;
    Vector3 _lastPostion;
    float _wiggleTime = 0;
    bool _isWiggling = false;
};

} // namespace Tarvish::Cutscene
