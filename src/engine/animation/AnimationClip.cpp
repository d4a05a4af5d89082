/*
 * Finds a track's value at a given time by searching its ascending key times, then holds or blends
 * the neighbouring values.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Tarvish {
namespace {

Vector3 Between(const Vector3& from, const Vector3& to, float ratio) {
    return glm::mix(from, to, ratio);
}

Quaternion Between(const Quaternion& from, const Quaternion& to, float ratio) {
    return glm::slerp(from, to, ratio);
}

} // namespace

template <class T>
T KeyFrames<T>::Evaluate(float time) const {
    // The first key strictly later than the time: keys at 0, 1, 2 and time 1 give next = 2. The
    // divisor below is therefore above zero even where key times repeat.
    const size_t next = std::ranges::upper_bound(Times, time) - Times.begin();
    if (next == 0) return Values.front();
    if (next == Times.size() || Stepped) return Values[next - 1];
    return Between(Values[next - 1], Values[next], (time - Times[next - 1]) / (Times[next] - Times[next - 1]));
}

template struct KeyFrames<Vector3>;
template struct KeyFrames<Quaternion>;

} // namespace Tarvish
