/*
 * Checks values that change with time or by assignment. The gauge tests give nodes and times
 * outright, so no clock has to run, and the expected numbers follow from straight lines between
 * the nodes. The observable and options tests record what their handlers hear, which proves which
 * assignments count as changes and in what order handlers are called.
 */
#include "core/values/Gauge.h"
#include "core/text/Strings.h"
#include "core/values/Observable.h"
#include "core/values/ObservableOptions.h"
#include "engine/base/Strings.h"

#include <cmath>
#include <gmock/gmock.h>

namespace Tarvish {
namespace {

TEST(Gauge, FollowsItsNodesAndRestsOutsideThem) {
    // The maximum is a gauge of its own that rises from 40 to 60 while the value rises from 10 to
    // 30; the 10 between them is the minimum.
    const Gauge gauge(Gauge({{100, 40}, {200, 60}}), 10, {{100, 10}, {200, 30}});
    // The slope is (30 - 10) / (200 - 100) = 0.2. It already holds at the first node but no longer
    // at the last, where the value comes to rest.
    const std::array<float, 3> cases[] = {{50, 10, 0}, {100, 10, 0.2f}, {150, 20, 0.2f}, {200, 30, 0}};
    for (const auto& [at, value, velocity] : cases) {
        EXPECT_FLOAT_EQ(gauge.Get(at), value);
        EXPECT_FLOAT_EQ(gauge.Velocity(at), velocity);
    }
    // At 150 the value is 20 and the maximum 50, so the ratio is (20 - 10) / (50 - 10) = 0.25.
    EXPECT_FLOAT_EQ(gauge.Ratio(150), 0.25f);
    // Maximum and minimum are equal here, which would divide by zero; the ratio is 0 instead.
    EXPECT_EQ(Gauge::Constant(5, 5, 5).Ratio(), 0);
    EXPECT_EQ(Gauge().Get(), 0);
}

TEST(Gauge, TellsWhenItReachesAValueOrTheNextWholeNumber) {
    const Gauge hill({{20, 0}, {120, 10}, {220, 0}});
    // The hill climbs 0.1 per unit of time, so it reaches 5 at 20 + 50 = 70 and again on the way
    // down at 170. A search that starts at 70 skips the hit at 70 itself, and a value that is
    // never reached gives 0.
    EXPECT_EQ(hill.When(0), 20);
    EXPECT_EQ(hill.When(5), 70);
    EXPECT_EQ(hill.When(5, 70), 170);
    EXPECT_EQ(hill.When(11), 0);

    using Nodes = std::vector<GaugeNode>;
    // One whole number takes 4 units of time. At 6 the falling gauge stands at 14.5 and the rising
    // one at 1.5, and both meet their next whole number, 14 and 2, at 8. A flat gauge answers with
    // the time of its last node, and from that node on there is no answer.
    EXPECT_EQ(Gauge::GetNextChangedAt(Nodes{{0, 16}, {64, 0}}, 6), 8);
    EXPECT_EQ(Gauge::GetNextChangedAt(Nodes{{0, 0}, {64, 16}}, 6), 8);
    EXPECT_EQ(Gauge::GetNextChangedAt(Nodes{{0, 3}, {64, 3}}, 6), 64);
    EXPECT_EQ(Gauge::GetNextChangedAt(Nodes{{0, 0}, {64, 16}}, 64), std::nullopt);
}

TEST(Gauge, WritesItsValueOverItsMaximum) {
    EXPECT_EQ(Gauge::Constant(10, 0, 7.9f).ToString(), "7/10");
    // The maximum is a gauge with the value 10 and a maximum of 12.5, so three numbers are
    // written; 7.1 is rounded up to 8.
    EXPECT_EQ(Gauge(Gauge::Constant(12.5f, 0, 10), 0, {{0, 7.1f}}).ToString(Gauge::Type::Ceil), "8/10/12.5");
    // A maximum of 0 is left out of the text, and the half in 2.5 goes to the even 2.
    EXPECT_EQ(Gauge::Constant(0, 0, 2.5f).ToString(Gauge::Type::Round), "2");
}

TEST(Observable, AnnouncesOnlyRealChanges) {
    Observable<float> value(1);
    int changes = 0;
    value.Changed.Add(Forever(), [&] { ++changes; });
    // Only the steps from 1 to 0 and from 0 to NaN count. Negative zero equals zero, and a second
    // NaN must count as the same although NaN == NaN is false.
    for (const float next : {1.0f, 0.0f, -0.0f, NAN, NAN}) value = next;
    EXPECT_EQ(changes, 2);
}

// An optional value changes only between empty and a value or between two values; a comparer of its own decides
// what counts as the same, and then the old value stays. Subscribers already read the new value.
TEST(Observable, AsksItsOwnComparerAndTellsTheValueOnceStored) {
    Observable<std::optional<int>> level;
    std::vector<std::optional<int>> heard;
    level.Changed.Add(Forever(), [&](const std::optional<int>& value) {
        EXPECT_EQ(level.Value(), value);
        heard.push_back(value);
    });
    for (const std::optional<int> next : {std::optional<int>(), std::optional<int>(3), std::optional<int>(3),
                                          std::optional<int>(), std::optional<int>(0)})
        level = next;
    EXPECT_THAT(heard, testing::ElementsAre(3, std::nullopt, 0));

    Observable<std::string> name(
        "Ash", [](const std::string& a, const std::string& b) { return Strings::EqualsIgnoreCase(a, b); });
    int changes = 0;
    name.Changed.Add(Forever(), [&] { ++changes; });
    name = "ASH";
    EXPECT_EQ(name.Value(), "Ash") << "a value its comparer calls the same is not stored";
    name = "Birch";
    EXPECT_EQ(std::pair(name.Value(), changes), std::pair(std::string("Birch"), 1));
}

TEST(ObservableOptions, TheFirstValueOfANameIsNoChange) {
    ObservableOptions<int> options;
    std::vector<int> heard;
    for (const char* key : {"sent", "read"})
        options.AddOnChange(key, Forever(), [&](int value) { heard.push_back(value); });
    // The first 1 is stored silently and the second is no change, so only the 2 is heard.
    for (const int value : {1, 1, 2}) options.Set("sent", value);
    // Reading an unset name stores the default as its first value. The later default of 9 is
    // therefore ignored, setting 5 is no change, and only the 6 is heard.
    EXPECT_EQ(options.Get("read", 5), 5);
    EXPECT_EQ(options.Get("read", 9), 5);
    for (const int value : {5, 6}) options.Set("read", value);
    EXPECT_THAT(heard, testing::ElementsAre(2, 6));
}

// Handlers that wait for a name keep the order they came in, before and after its first value.
TEST(ObservableOptions, WaitingHandlersHearLaterChangesInTheirOrder) {
    ObservableOptions<bool> switches;
    std::vector<std::string> heard;
    for (const char* who : {"first", "second"})
        switches.AddOnChange("shop", Forever(),
                             [&, who](bool on) { heard.push_back(Concat(who, on ? " on" : " off")); });
    switches.Set("shop", true);
    switches.AddOnChange("shop", Forever(), [&](bool on) { heard.push_back(Concat("third", on ? " on" : " off")); });
    switches.Set("shop", false);
    EXPECT_THAT(heard, testing::ElementsAre("first off", "second off", "third off"));
    EXPECT_FALSE(switches.Get("shop", true));
}

} // namespace
} // namespace Tarvish
