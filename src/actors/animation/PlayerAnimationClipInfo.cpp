/*
 * Turns sampled root positions into displacements: GetRootMotion splits playing times into whole
 * laps and a rest, and the path looks these up between its samples.
 */
#include "actors/animation/PlayerAnimationClipInfo.h"

#include "core/collections/Collections.h"

#include <cmath>

namespace Tarvish {

Vector3 PlayerRootMotionPath::GetDelta(float beginTime, float endTime) const {
    if (DeltaTime <= 0) return {};
    const auto travelled = [&](std::span<const float> samples) {
        return GetValue(endTime / DeltaTime, samples) - GetValue(beginTime / DeltaTime, samples);
    };
    return {travelled(X), 0, travelled(Z)};
}

float PlayerRootMotionPath::GetValue(float index, std::span<const float> samples) {
    const auto sampleAt = [&](float whole) {
        return whole >= 0 && whole < static_cast<float>(samples.size()) ? &samples[static_cast<int>(whole)] : nullptr;
    };
    const float* before = sampleAt(std::trunc(index));
    const float* after = sampleAt(std::ceil(index));
    // Index 2.25 takes three quarters of sample 2 and a quarter of sample 3. Between the last
    // sample and the next whole index only the last one counts.
    if (before && after) return std::lerp(*before, *after, index - std::trunc(index));
    return before ? *before : after ? *after : 0;
}

const PlayerRootMotionPath* PlayerAnimationClipInfo::GetPath(bool isMale) const {
    return Collections::TryGet(Path, isMale ? 0 : 1);
}

Vector3 PlayerAnimationClipInfo::GetRootMotion(bool isMale, float beginTime, float endTime) const {
    const PlayerRootMotionPath* path = GetPath(isMale);
    if (!path || Length <= 0) return {};
    const auto travelledBy = [&](float time) {
        // In a loop of 2 seconds, time 5 is two whole laps and 1 second of the third. A clip that
        // does not loop has no laps, and the clamp stops its motion at the end.
        const float laps = IsLoop ? std::floor(time / Length) : 0;
        return path->GetDelta(0, Length) * laps + path->GetDelta(0, std::clamp(time - laps * Length, 0.0f, Length));
    };
    return travelledBy(endTime) - travelledBy(beginTime);
}

} // namespace Tarvish
