/*
 * Scrolls a list of 10,000 numbered rows by a fixed step an iteration, and reports the average
 * milliseconds an iteration and the nodes left under the list's panel. The interface, the items
 * and the mouse position are set up before the clock starts.
 */
#include "engine/base/Strings.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace Tarvish::Testing {

namespace {

/// A fast fling through 10,000 rows, which binds a new one nearly every frame. The budget is 1 ms a frame.
void ScrollLongList(benchmark::State& state) {
    constexpr float StepPerFrame = 50;
    const Sandbox sandbox;
    auto& list = *MakeInterface(R"(
        <Node extends="ui/controls/list" anchor="fill 16">
          <QInfiniteScrollView base-object="Row" margin="8"/>
          <Node name="View/Row" extends="ui/controls/row"/>
        </Node>)")
                      ->Get<QInfiniteScrollView>();
    std::vector<int> items(10'000);
    std::iota(items.begin(), items.end(), 0);
    list.Initialize<int, Selectable>([](Selectable& row, int item) {
            // The item's number makes each row's text differ, so binding a row to another item
            // really changes its label.
            row.GetNode()->GetInChildren<UILabel>()->SetText(
                Concat("[icon=tstone_icon] Stone knife <em>", item, "</em>"));
        })
        ->SetList(std::move(items));
    MoveMouse({600, 300});

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The remainder wraps the scroll to the top, so any number of iterations keeps moving:
        // with a maximum of 1,000, an offset of 980 goes to 30. The maximum must not be zero.
        list.MoveTo(std::fmod(list.CurrentOffset() + StepPerFrame, list.MaxOffset()));
        RunFrames();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["long_list_scroll_ms"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["long_list_nodes"] = list.Panel().GetNode()->ChildCount() - 1;
}
BENCHMARK(ScrollLongList)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tarvish::Testing
