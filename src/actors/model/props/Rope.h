// A chain of bones that hangs between two moving points, such as a pair of reins.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class SkinnedMeshRenderer;

class Rope : public Component {
    COMPONENT(Rope, Component)

public:
    /// A positive thickness becomes the rope's scale.
    void Init(Node* start, Node* end, float length, float thickness);
    /// Simulates one frame.
    void UpdateBones();

private:
    void Integrate(std::vector<Vector3>& positions);
    void SolveConstraints(std::vector<Vector3>& positions) const;

    std::vector<Link<Node>> _bones;
    float _velocityGain = 0;
    float _gravityGain = 0;
    float _groundYLimit = 0;
    int _solveIteration = 3;

    Ref<Node> _attachmentStart;
    Ref<Node> _attachmentEnd;
    float _length = 0;
    std::vector<Vector3> _oldPositions;
    Ref<SkinnedMeshRenderer> _renderer;
};

} // namespace Tarvish
