// The elements of a model's motion framework: recipes that turn a key such as "stand" into a series of clips.
#pragma once

#include "actors/animation/elements/AttackInfo.h"
#include "actors/animation/elements/MoveSet.h"
#include "actors/animation/elements/WeightedMotion.h"

namespace Tarvish {

// Joins both clip interfaces under one key. CollectClips stays pure, so a concrete kind must
// supply it. Elements are to be deleted through this type or a derived one, since the interfaces'
// own destructors are protected.
struct AnimationElemBase : IClipCollectable, IClipEnumerator {
    std::string key;

    FIELDS(key)

    virtual ~AnimationElemBase() = default;
    ClipSeries Enumerate() const override { return {}; }
    /// Gives a newly authored element its default entries.
    virtual void CreateNew(const std::string& frameworkName) {}
};

struct AnimationElem : AnimationElemBase {
    MotionClip motion;

    FIELDS_WITH_BASE(AnimationElemBase, motion)

    void CollectClips(ClipList& clips) const override;
    ClipSeries Enumerate() const override;
};

// Plays as three steps in the order of the fields, none with a set duration. A missing clip still
// takes up its step, with an empty name.
struct AnimationElem3State : AnimationElemBase {
    MotionClip begin;
    MotionClip during;
    MotionClip end;

    FIELDS_WITH_BASE(AnimationElemBase, begin, during, end)

    void CollectClips(ClipList& clips) const override;
    ClipSeries Enumerate() const override;
};

/// Its owner picks the clip by direction, so it has no series.
struct AnimationElemDirectional : AnimationElemBase {
    MotionClip front;
    MotionClip back;
    MotionClip left;
    MotionClip right;

    FIELDS_WITH_BASE(AnimationElemBase, front, back, left, right)

    void CollectClips(ClipList& clips) const override;
};

// CopyFrom takes this over whole, so a field added here is copied along with the clip.
struct ActionMeta {
    MotionClip motion;
    bool bound_enemy = false;
    float rot_speed = 0;

    FIELDS(motion, bound_enemy, rot_speed)
};

struct AnimationElemAttack : AnimationElemBase {
    ActionMeta meta;
    std::vector<AttackInfo> attack_info;
    // Neither this nor OriginalElemKey is touched by CopyFrom.
    bool SameAbove = false;
    std::string OriginalElemKey;

    FIELDS_WITH_BASE(AnimationElemBase, meta, attack_info, SameAbove, OriginalElemKey)

    void CollectClips(ClipList& clips) const override;
    ClipSeries Enumerate() const override;
    void CreateNew(const std::string& frameworkName) override;
    /// Takes over the action and its blows only.
    void CopyFrom(const AnimationElemAttack& other);
};

struct AnimationElemMoveSet : AnimationElemBase {
    // Order matters: Enumerate takes its clip from the first set that has a motion without a
    // condition flag.
    std::vector<MoveSet> elems;

    FIELDS_WITH_BASE(AnimationElemBase, elems)

    void CollectClips(ClipList& clips) const override;
    ClipSeries Enumerate() const override;
    void CreateNew(const std::string& frameworkName) override;
};

struct AnimationElemWeighted : AnimationElemBase {
    // Weights need not add up to 1: 1 and 3 count as 0.25 and 0.75.
    std::vector<WeightedMotion> elems;

    FIELDS_WITH_BASE(AnimationElemBase, elems)

    void CollectClips(ClipList& clips) const override;
    ClipSeries Enumerate() const override;
    void CreateNew(const std::string& frameworkName) override;
};

struct AnimationElemWeighted3State : AnimationElemBase {
    // Chance works on two levels: an entry's own weight against its neighbours', then the weights
    // of its loops among themselves.
    std::vector<Weighted3StateMotion> elems;

    FIELDS_WITH_BASE(AnimationElemBase, elems)

    void CollectClips(ClipList& clips) const override;
    ClipSeries Enumerate() const override;
    void CreateNew(const std::string& frameworkName) override;
};

} // namespace Tarvish
