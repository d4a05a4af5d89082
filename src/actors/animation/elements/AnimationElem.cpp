/*
 * Lists the assets that the elements hold, nulls included, and builds the named steps that they
 * play. The weighted kinds choose afresh on each Enumerate, so two calls may differ, and the
 * series is empty when nothing can be picked. Where CreateNew is overridden, it replaces the
 * entries with a single default one.
 */
#include "actors/animation/elements/AnimationElem.h"

#include <limits>

namespace Tarvish {

void AnimationElem::CollectClips(ClipList& clips) const {
    clips.push_back(motion.Asset);
}

ClipSeries AnimationElem::Enumerate() const {
    return {{motion.Name()}};
}

void AnimationElem3State::CollectClips(ClipList& clips) const {
    clips.insert(clips.end(), {begin.Asset, during.Asset, end.Asset});
}

ClipSeries AnimationElem3State::Enumerate() const {
    return {{begin.Name()}, {during.Name()}, {end.Name()}};
}

void AnimationElemDirectional::CollectClips(ClipList& clips) const {
    clips.insert(clips.end(), {front.Asset, back.Asset, left.Asset, right.Asset});
}

void AnimationElemAttack::CollectClips(ClipList& clips) const {
    clips.push_back(meta.motion.Asset);
}

ClipSeries AnimationElemAttack::Enumerate() const {
    return {{meta.motion.Name()}};
}

void AnimationElemAttack::CreateNew(const std::string&) {
    // The key has to be set first: "slash" gives the one blow the id "slash_0".
    attack_info = {{.sub_action_id = key + "_0"}};
}

// The key, SameAbove and OriginalElemKey stay as they were, so the target keeps its own identity.
void AnimationElemAttack::CopyFrom(const AnimationElemAttack& other) {
    meta = other.meta;
    attack_info = other.attack_info;
}

void AnimationElemMoveSet::CollectClips(ClipList& clips) const {
    for (const auto& set : elems) set.CollectClips(clips);
}

ClipSeries AnimationElemMoveSet::Enumerate() const {
    for (const auto& set : elems) {
        // Sets in which every motion has a condition flag give null and are skipped.
        if (const auto* info = set.GetMoveMotion(std::numeric_limits<float>::max())) return {{info->motion.Name()}};
    }
    return {};
}

void AnimationElemMoveSet::CreateNew(const std::string& frameworkName) {
    // The set comes with one motion whose flag defaults to "leg_injury", so Enumerate stays empty
    // until that flag is cleared.
    elems = {{.name = frameworkName + "_move_set"}};
}

void AnimationElemWeighted::CollectClips(ClipList& clips) const {
    for (const auto& elem : elems) clips.push_back(elem.motion.Asset);
}

ClipSeries AnimationElemWeighted::Enumerate() const {
    const auto* picked = WeightedMotion::GetMotion(elems);
    return picked ? ClipSeries{picked->Draw()} : ClipSeries();
}

void AnimationElemWeighted::CreateNew(const std::string&) {
    elems.assign(1, {});
}

void AnimationElemWeighted3State::CollectClips(ClipList& clips) const {
    for (const auto& elem : elems) elem.CollectClips(clips);
}

ClipSeries AnimationElemWeighted3State::Enumerate() const {
    const auto* picked = Weighted3StateMotion::GetMotion(elems);
    return picked ? picked->Enumerate() : ClipSeries();
}

void AnimationElemWeighted3State::CreateNew(const std::string&) {
    elems.assign(1, {});
}

} // namespace Tarvish
