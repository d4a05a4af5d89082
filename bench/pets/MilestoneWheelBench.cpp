#include "engine/base/Strings.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {

namespace {

constexpr int SliceCount = 12;
constexpr int FramesPerReveal = 30;

/// The milestone wheel sweeping twelve slices into view, over and over: each frame redraws the arcs of the slices shown
/// so far and places their marks. The budget is 1 ms a frame.
void RevealWheel(benchmark::State& state) {
    const Sandbox sandbox;
    auto& wheel =
        *MakeInterface(R"(<Node extends="ui/pets/milestone_wheel" anchor="center"/>)")->Get<PetMilestoneRollWidget>();
    std::vector<PetMilestoneRollWidget::SkillCandidate> candidates;
    for (int index = 0; index < SliceCount; ++index)
        candidates.push_back({{.SkillId = Concat("skill-", index), .Rank = Shared::Pet::SkillRank::D},
                              static_cast<float>(1 + index % 4)});
    wheel.Show(candidates);
    RunFrames();

    int frame = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        wheel.DrawReveal(static_cast<float>(frame++ % (FramesPerReveal + 1)) / FramesPerReveal);
        RunFrames();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["wheel_reveal_ms"] = seconds * 1000 / static_cast<double>(state.iterations());
    state.counters["wheel_slices"] = wheel.ShownTerms();
}
BENCHMARK(RevealWheel)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tarvish::Testing
