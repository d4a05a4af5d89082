// Adds up weighted samples of clips and writes the result to the nodes that they name.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace Tarvish {

class PoseBlender {
public:
    /// For each track of the clip, the number by which Add knows its node.
    std::vector<int> Bind(const AnimationClip& clip);
    void Add(const AnimationClip& clip, const std::vector<int>& trackTargets, float time, float weight);
    /// Poses `root` and the nodes below it, and starts afresh. Weights are relative: a lone clip has its full effect.
    void Apply(Node& root);
    /// Looks every node up again at the next Apply.
    void ForgetNodes();

private:
    template <class T>
    struct Sum {
        T Value = T() * 0.f;
        float Weight = 0;
    };

    struct Target {
        std::string Name;
        Ref<Node> Found;
        bool IsMissing = false;
        Sum<Vector3> Position;
        Sum<Quaternion> Rotation;
        Sum<Vector3> Scale;
    };

    std::vector<Target> _targets;
};

} // namespace Tarvish
