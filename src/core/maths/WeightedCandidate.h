// The base of anything that is picked at random in proportion to a weight.
#pragma once

#include "engine/base/Random.h"

#include <ranges>

namespace Tarvish {

struct WeightedCandidate {
    float Weight = 0;

    /// One element of a range whose elements have a `Weight`; null for an empty range.
    template <std::ranges::forward_range Candidates>
    static auto Select(Candidates& candidates) -> decltype(&*std::ranges::begin(candidates)) {
        float total = 0;
        for (const auto& candidate : candidates) total += candidate.Weight;

        const float draw = total * Random::Value();
        float passed = 0;
        for (auto& candidate : candidates) {
            passed += candidate.Weight;
            if (draw <= passed) return &candidate;
        }
        return nullptr;
    }
};

} // namespace Tarvish
