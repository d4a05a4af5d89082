/*
 * Steps through a fixed pattern of offsets and adds each to the node's position while a shake
 * runs. Shake only stores the arguments; OnLateUpdate does the moving.
 */
#include "render/camera/CameraShaker.h"

#include "engine/base/Time.h"

namespace Tarvish {
namespace {

constexpr Vector2 Pattern[] = {{0, 0}, {-0.5f, 1}, {-0.5f, -1}, {0.5f, 1}, {0.5f, -1}};
constexpr int PatternLength = std::size(Pattern);

} // namespace

DEFINE_COMPONENT(CameraShaker);

void CameraShaker::Shake(float powerU, float powerV, std::optional<float> updateInterval, std::optional<float> duration,
                         std::optional<float> dampRatio, std::optional<float> delay) {
    const double since = Time::Real() + delay.value_or(0);
    _arguments = {.Power = {powerU, powerV},
                  .Since = since,
                  .Until = since + duration.value_or(DefaultShakeDuration),
                  .DampRatio = dampRatio.value_or(DefaultDampRatio),
                  .Interval = updateInterval.value_or(DefaultShakeInterval)};
}

void CameraShaker::OnLateUpdate() {
    ShakeArguments& shake = _arguments;
    const double now = Time::Real();
    if (now <= shake.Since || now >= shake.Until) return;
    // With an interval of 0.02, 0.07 seconds in is step 3. An interval of zero takes a new step
    // every frame.
    const int step = shake.Interval > 0 ? static_cast<int>((now - shake.Since) / shake.Interval) : shake.Step + 1;
    const int previous = std::exchange(shake.Step, step);
    if (step == previous) return;
    GetNode()->SetPosition(GetNode()->Position() + Vector3(Pattern[step % PatternLength] * shake.Power, 0));
    // Counts the rounds finished since the last step, so skipped steps still damp: going from 4 to
    // 11 applies the ratio twice, leaving a quarter at 0.5.
    shake.Power *= std::pow(shake.DampRatio, step / PatternLength - previous / PatternLength);
}

} // namespace Tarvish
