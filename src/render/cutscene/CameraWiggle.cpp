/*
 * Offsets its node by a local position that eases toward a random target and picks another when
 * the swing's time runs out. The offset is written on every update, even while stopped, which
 * holds the node where it was.
 */
#include "render/cutscene/CameraWiggle.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

namespace Tarvish::Cutscene {

DEFINE_COMPONENT(CameraWiggle, _wiggleXyScale, _wiggleZScale, _defaultWiggleTime);

float CameraWiggle::InOut(float fraction) {
    const float u = 2 * fraction;
    // The two halves meet at 0.5: a fraction of 0.25 gives 0.125, and 0.75 gives 0.875.
    if (u < 1) return 0.5f * u * u;
    return -0.5f * ((u - 1) * (u - 3) - 1);
}

void CameraWiggle::Play(bool on) {
    _isWiggling = on;
    // The next frame picks a new target.
    if (on) _wiggleTime = _defaultWiggleTime;
}

void CameraWiggle::OnUpdate() {
    if (_isWiggling) {
        if (_wiggleTime >= _defaultWiggleTime) {
            _lastPostion = _targetPosition;
            _targetPosition = {Random::Range(-_wiggleXyScale, _wiggleXyScale),
                               Random::Range(-_wiggleXyScale, _wiggleXyScale),
                               Random::Range(-_wiggleZScale, _wiggleZScale)};
            _wiggleTime = 0;
        }
        _wiggleTime += Time::Delta();
        // A swing of no length jumps straight to its target instead of dividing by zero.
        const float eased = _defaultWiggleTime > 0 ? Clamp01(InOut(_wiggleTime / _defaultWiggleTime)) : 1;
        _offset = _lastPostion + (_targetPosition - _lastPostion) * eased;
    }
    GetNode()->SetLocalPosition(_offset);
}

} // namespace Tarvish::Cutscene
