/*
 * Picks motions by a shared weighted draw and turns the pick into steps of a series, for single
 * motions and for begin, loop and end triples alike.
 */
#include "actors/animation/elements/WeightedMotion.h"

#include "engine/base/Random.h"

namespace Tarvish {
namespace {

template <class Motion>
const Motion* PickByWeight(std::span<const Motion> motions) {
    float total = 0;
    for (const auto& motion : motions) total += motion.weight;
    // Covers an empty list too, and guards the division below.
    if (total <= 0) return nullptr;

    const float draw = Random::Value();
    float passed = 0;
    for (const auto& motion : motions) {
        // With weights 1 and 3 the sum runs 0.25, then 1, so a draw of 0.6 picks the second.
        passed += motion.weight / total;
        if (draw < passed) return &motion;
    }
    // Rounding can leave the last sum just under 1, so callers must expect null even with positive
    // weights.
    return nullptr;
}

} // namespace

const WeightedMotion* WeightedMotion::GetMotion(std::span<const WeightedMotion> motions) {
    return PickByWeight(motions);
}

AnimationSequenceClip WeightedMotion::Draw() const {
    return {motion.Name(), Random::Range(duration.x, duration.y)};
}

const Weighted3StateMotion* Weighted3StateMotion::GetMotion(std::span<const Weighted3StateMotion> motions) {
    return PickByWeight(motions);
}

void Weighted3StateMotion::CollectClips(ClipList& clips) const {
    clips.push_back(begin.Asset);
    for (const auto& looping : loopings) clips.push_back(looping.motion.Asset);
    clips.push_back(end.Asset);
}

ClipSeries Weighted3StateMotion::Enumerate() const {
    ClipSeries series{{begin.Name()}};
    if (const auto* looping = WeightedMotion::GetMotion(loopings)) series.push_back(looping->Draw());
    series.push_back({end.Name()});
    return series;
}

} // namespace Tarvish
