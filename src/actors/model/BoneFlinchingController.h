// Jerks a character's body for a moment when it is hit, while its hands and feet stay where the animation put them.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace Tarvish {

class CharacterBehavior;

class BoneFlinchingController : public Component {
    COMPONENT(BoneFlinchingController, Component)

public:
    void TakeBoneFlinching(Node* hitBone);
    /// Applies this frame's flinch ahead of the late updates' order, so that bound models follow it.
    void ForceUpdateFirst() { ApplyFlinch(); }

    /// The strength at a fraction of the flinch's time, on a curve of (fraction, strength) points or the default one.
    static float SampleFlinching(float fraction, std::span<const Vector2> curve = {});

private:
    struct BoneFlinchInfo {
        Ref<Node> Bone;
        Vector3 Displacement;
    };
    struct LimbBoneInfo {
        Ref<Node> Bone;
        float CancelingWeight = 1;
        Vector3 Position;
        Quaternion Rotation;
    };

    struct AnimatedPlace {
        Ref<Node> Bone;
        Vector3 LocalPosition;
        Quaternion LocalRotation;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { ApplyFlinch(); }
    void ListCancelingLimbs(const Node& hitBone);
    void ApplyFlinch();
    void Remember(Node& bone);

    bool _isLimbCanceling = true;
    int _numIter = 3;
    float _cullDistance = 1000;
    float _flinchDeg = 2;
    float _flinchDuration = 1;

    Ref<CharacterBehavior> _characterOwner;
    std::vector<Ref<Node>> _limbBones;
    std::vector<LimbBoneInfo> _cancelingLimbBones;
    std::vector<BoneFlinchInfo> _boneFlinchList;
    /// How the bones were before they were moved this frame, in the order of the moves.
    std::vector<AnimatedPlace> _animatedPlaces;
    std::optional<double> _boneFlinchBeginTime;
};

} // namespace Tarvish
