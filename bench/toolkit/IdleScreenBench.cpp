/*
 * Times a still screen of a thousand widgets, and the same screen with one label rewritten before
 * each frame. Both benchmarks build the screen inside a sandbox, then hand their change to one
 * timing loop and publish its mean as a counter. The first also reads the upload count on either
 * side of that loop, so uploads made while the screen is built stay out of its figure.
 */
#include "engine/base/Strings.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {
namespace {

// 250 hittable slots of four anchored widgets each, with the mouse resting on one.
void MakeScreenOf1000Widgets() {
    std::string slots;
    for (int slot = 0; slot < 250; ++slot) {
        // Rows hold 25 slots, 50 units apart across and 70 down: slot 57 lands at 7 * 50 = 350 and
        // 2 * -70 = -140.
        slots += Concat(R"(<Node size="48 64" collider="true" anchor="top-left )", slot % 25 * 50, " ", slot / 25 * -70,
                        R"(">
            <UISprite sprite="slot"/>
            <Node size="32" anchor="top 0 -4"><UISprite sprite="warpgem_icon"/></Node>
            <Node anchor="fill-bottom 2"><UILabel style="caption" raw-text="돌칼"/></Node>
            <Node name="Count" anchor="top-right"><UILabel style="number shadow" raw-text=")",
                        slot, R"("/></Node></Node>)");
    }
    MakeInterface(R"(<Node anchor="fill">)" + slots + "</Node>");
    MoveMouse({600, 300});
    RunFrames(3);
}

// The time spent in `change` counts as part of the frame.
double MillisecondsPerFrame(benchmark::State& state, auto change) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        change();
        RunFrames();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           static_cast<double>(state.iterations());
}

/// The budget is 0.2 ms, no refill and 10 draw calls.
void IdleScreen(benchmark::State& state) {
    const Sandbox sandbox;
    MakeScreenOf1000Widgets();
    const std::size_t uploads = UIDrawCall::UploadCount();
    state.counters["idle_screen_ms"] = MillisecondsPerFrame(state, [] {});
    // A total over the run, not a figure per frame.
    state.counters["idle_screen_refills"] = static_cast<double>(UIDrawCall::UploadCount() - uploads);
    double drawCalls = 0;
    for (const UIPanel* panel : UIPanel::List()) drawCalls += static_cast<double>(panel->DrawCalls().size());
    state.counters["idle_screen_draw_calls"] = drawCalls;
}
BENCHMARK(IdleScreen);

void ScreenWithOneChangingLabel(benchmark::State& state) {
    const Sandbox sandbox;
    MakeScreenOf1000Widgets();
    UILabel& label = Named<UILabel>("Count");
    int count = 0;
    // The text cycles through 0 to 99, so it differs from the one set a frame earlier.
    state.counters["screen_with_one_changing_label_ms"] =
        MillisecondsPerFrame(state, [&] { label.SetText(Concat(++count % 100)); });
}
BENCHMARK(ScreenWithOneChangingLabel);

} // namespace
} // namespace Tarvish::Testing
