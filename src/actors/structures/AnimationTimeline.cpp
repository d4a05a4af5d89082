#include "actors/structures/AnimationTimeline.h"

namespace Tarvish {

AnimationTimeline AnimationTimeline::Plan(const std::vector<Entry>& entries, const std::vector<Entry>& playing,
                                          double now) {
    AnimationTimeline plan;
    // Times of zero or less stand for "from the start" and never mark where the timeline is.
    size_t first = 0;
    for (size_t index = entries.size(); index-- > 0;) {
        if (entries[index].second > 0 && entries[index].second < now) {
            first = index;
            break;
        }
    }
    for (size_t index = first; index < entries.size(); ++index) {
        if (entries[index].second > now) {
            plan.NextStart = entries[index].second;
            break;
        }
        plan.Started.push_back(entries[index]);
    }
    plan.Unchanged = plan.Started == playing;
    return plan;
}

} // namespace Tarvish
