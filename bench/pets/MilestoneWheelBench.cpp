#include "engine/base/Strings.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {

namespace {

constexpr int SliceCount = 12;

/// The milestone wheel's reveal at its dearest: every frame redraws the arcs of all twelve slices, the last still
/// growing, places their marks and fills them anew. The budget is 1 ms a frame.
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
        wheel.DrawReveal(frame++ % 2 == 0 ? 0.99f : 1.0f);
        RunFrames();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["wheel_reveal_ms"] = seconds * 1000 / static_cast<double>(state.iterations());
    state.counters["wheel_slices"] = wheel.ShownTerms();
}
BENCHMARK(RevealWheel)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tarvish::Testing
