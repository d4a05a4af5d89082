/*
 * Builds a ring of segments from a template as they are asked for, and runs one routine at a time
 * that changes their alpha. Enabling starts the loop or the gauge according to the type, and
 * disabling stops it. The gauge follows a target that callers set while it runs.
 */
#include "ui/framework/controls/gauges/LoadingIconControl.h"

#include "core/maths/Maths.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(LoadingIconControl, _loadingUpperBase, _loadingUpperColor, _loopingUpperCount,
                 _destoryUpperWhenDisable, _loadingType, _loadingUppers);

namespace {

constexpr int SegmentCount = 6;
constexpr float Radius = 29;
constexpr float DefaultSecondsPerSegment = 0.1f;
constexpr float FadeSeconds = 0.3f;

} // namespace

void LoadingIconControl::OnAwake() {
    _loadingUpperBase->GetNode()->SetActive(false);
}

void LoadingIconControl::OnEnable() {
    if (_loadingType == LoadingEnum::Looping)
        StartLoop(DefaultSecondsPerSegment);
    else
        StartLoadingGauge();
}

// Makes the segments up to the index that are still lacking, unlit. Each is turned 60 degrees
// further clockwise, so index 2 stands at -120 degrees, and index -1 means segment 5.
UISprite& LoadingIconControl::GetUpper(int index) {
    index = Maths::Mod(index, SegmentCount);
    while (std::ssize(_loadingUppers) <= index) {
        const Quaternion turn = FromEuler({0, 0, _loadingUppers.size() * -360.0f / SegmentCount});
        Node* segment = _loadingUpperBase->GetNode()->Clone(_loadingUpperBase->GetNode()->Parent());
        segment->SetLocal(turn * Axis::Up * Radius, turn, segment->LocalScale());
        segment->SetActive(true);
        _loadingUppers.emplace_back(segment->Get<UISprite>())->SetColor(_loadingUpperColor.WithAlpha(0));
    }
    return *_loadingUppers[index];
}

// A ratio of 0.25 is 1.5 segments: the first is fully lit, the second half and the others not at
// all.
void LoadingIconControl::SetRatio(float ratio) {
    for (int index = 0; index < SegmentCount; ++index) GetUpper(index).SetAlpha(Clamp01(ratio * SegmentCount - index));
}

void LoadingIconControl::SetTargetRatio(float ratio) {
    _targetRatio = Clamp01(ratio);
}

void LoadingIconControl::StartLoop(float secondsPerSegment) {
    Begin(Loop(secondsPerSegment));
}

void LoadingIconControl::StartLoadingGauge() {
    Begin(Fill());
}

void LoadingIconControl::Begin(Routine routine) {
    if (_loading.IsRunning()) return;
    // A gauge that has finished leaves the ring faded out, so its fade is switched off and the
    // alpha restored.
    if (auto* fade = GetNode()->Get<TweenAlpha>()) fade->SetEnabled(false);
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetAlpha(1);
    _loading = StartRoutine(std::move(routine));
}

void LoadingIconControl::StopLoading() {
    // The routine touches the segments on each frame, so it ends before they are destroyed.
    _loading.Stop();
    if (!_destoryUpperWhenDisable) return;
    for (const auto& segment : std::exchange(_loadingUppers, {})) {
        if (segment) segment->GetNode()->Destroy();
    }
}

Routine LoadingIconControl::Loop(float secondsPerSegment) {
    for (int lit = 1;; lit = (lit + 1) % SegmentCount) {
        GetUpper(lit).SetAlpha(1);
        // The comparison lets a frame pass even for a period of 0; otherwise this endless loop
        // would never yield.
        for (float waited = 0; waited <= secondsPerSegment; waited += Time::Delta()) {
            co_await NextFrame();
            // At 0.1 seconds a segment and a count of 3, a light goes out in 0.3 seconds.
            const float fading = Time::Delta() / (secondsPerSegment * _loopingUpperCount);
            for (const auto& segment : _loadingUppers) segment->SetAlpha(Clamp01(segment->GetAlpha() - fading));
        }
    }
}

Routine LoadingIconControl::Fill() {
    // A target set before this point is lost.
    _targetRatio = 0;
    // The shown ratio moves by at most 1 a second, and the loop ends only once the target has
    // reached 1.
    for (float shown = 0; shown < 1; shown = MoveTowards(shown, _targetRatio, Time::Delta())) {
        SetRatio(shown);
        co_await NextFrame();
    }
    SetRatio(1);
    co_await Seconds(FadeSeconds);
    TweenAlpha::Begin(GetNode(), FadeSeconds, 0);
}

} // namespace Tarvish
