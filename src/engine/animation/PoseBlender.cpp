/*
 * Mixes clips by summing weighted values for each named node. Bind turns a clip's tracks into
 * target numbers, Add sums samples under those numbers, and Apply divides out the weights, writes
 * the nodes and clears the sums for the next round. Bind must come before Add, with the same clip.
 */
#include "engine/animation/PoseBlender.h"

#include <algorithm>

namespace Tarvish {

std::vector<int> PoseBlender::Bind(const AnimationClip& clip) {
    std::vector<int> trackTargets;
    for (const AnimationTrack& track : clip.Tracks) {
        const auto known = std::ranges::find(_targets, track.NodeName, &Target::Name);
        // For an unknown name this is the current size, the very index that the push below fills.
        // It is taken first because the push may invalidate the iterator.
        trackTargets.push_back(static_cast<int>(known - _targets.begin()));
        if (known == _targets.end()) _targets.push_back({.Name = track.NodeName});
    }
    return trackTargets;
}

void PoseBlender::Add(const AnimationClip& clip, const std::vector<int>& trackTargets, float time, float weight) {
    const auto add = [&](auto& sum, const auto& keys) {
        if (keys.IsEmpty()) return;
        auto value = keys.Evaluate(time);
        if constexpr (std::same_as<decltype(value), Quaternion>) {
            if (glm::dot(sum.Value, value) < 0) value = -value; // The same rotation, the short way round.
        }
        sum.Value += value * weight;
        sum.Weight += weight;
    };
    for (size_t i = 0; i < trackTargets.size(); ++i) {
        Target& target = _targets[trackTargets[i]];
        add(target.Position, clip.Tracks[i].Positions);
        add(target.Rotation, clip.Tracks[i].Rotations);
        add(target.Scale, clip.Tracks[i].Scales);
    }
}

void PoseBlender::Apply(Node& root) {
    for (Target& target : _targets) {
        // Sums are cleared even for targets without a node, so nothing carries over into the next
        // round.
        const auto position = std::exchange(target.Position, {});
        const auto rotation = std::exchange(target.Rotation, {});
        const auto scale = std::exchange(target.Scale, {});
        // IsMissing spares a failed search on each Apply, until ForgetNodes clears it.
        if (!target.Found && !target.IsMissing) {
            target.Found = root.FindDescendant(target.Name);
            if (!target.Found && root.Name == target.Name) target.Found = &root;
            target.IsMissing = !target.Found;
        }
        Node* node = target.Found;
        if (!node) continue;
        // Values 2 and 6, each at weight 0.25, sum to 2; divided by 0.5 that gives 4.
        if (position.Weight > 0) node->SetLocalPosition(position.Value / position.Weight);
        if (rotation.Weight > 0) node->SetLocalRotation(glm::normalize(rotation.Value));
        if (scale.Weight > 0) node->SetLocalScale(scale.Value / scale.Weight);
    }
}

void PoseBlender::ForgetNodes() {
    for (Target& target : _targets) target = {.Name = target.Name};
}

} // namespace Tarvish
