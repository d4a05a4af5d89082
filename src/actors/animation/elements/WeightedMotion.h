// Motions that a creature picks at random, in proportion to their weights.
#pragma once

#include "actors/animation/elements/AnimationSequenceClip.h"
#include "engine/reflect/Fields.h"

#include <span>

namespace Tarvish {

struct WeightedMotion {
    float weight = 1;
    MotionClip motion;
    /// The least and the most seconds that it lasts.
    Vector2 duration{1, 1};

    FIELDS(weight, motion, duration)

    /// Null when the weights add up to nothing.
    static const WeightedMotion* GetMotion(std::span<const WeightedMotion> motions);
    /// Its clip, with a random duration.
    AnimationSequenceClip Draw() const;
};

struct Weighted3StateMotion {
    float weight = 1;
    MotionClip begin;
    std::vector<WeightedMotion> loopings{1};
    MotionClip end;

    FIELDS(weight, begin, loopings, end)

    static const Weighted3StateMotion* GetMotion(std::span<const Weighted3StateMotion> motions);
    void CollectClips(ClipList& clips) const;
    /// The begin clip, one of the loops if any can be picked, and the end clip.
    ClipSeries Enumerate() const;
};

} // namespace Tarvish
