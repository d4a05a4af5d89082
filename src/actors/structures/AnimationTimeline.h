// Which of a structure's timed clips should be playing now: the server lists clips with their start times, and the
// structure plays those that have started, from the latest of them, until the next one is due.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

struct AnimationTimeline {
    using Entry = std::pair<std::string, double>;

    /// The started entries to play in turn, from the latest that began after the epoch.
    std::vector<Entry> Started;
    /// The server time at which the next entry starts; none when every entry has.
    std::optional<double> NextStart;
    /// What is playing already is the same, and goes on untouched.
    bool Unchanged = false;

    /// `playing` is what was started last time.
    static AnimationTimeline Plan(const std::vector<Entry>& entries, const std::vector<Entry>& playing, double now);
};

} // namespace Tarvish
