// One loose bone of a model (a ponytail, a strap) whose tip swings on a spring. It points along its negative x axis.
#pragma once

#include "actors/model/TransformResolver.h"
#include "core/shared/CostumeType.h"
#include "engine/reflect/Fields.h"

#include <optional>

namespace Tarvish {

struct JiggleBoneData {
    Ref<Node> Bone;
    float Length = 0;
    /// The pull on the tip, as an acceleration.
    float TipMass = 0;
    /// Pulls along the bone's rest direction instead of down.
    bool UseForwardGravity = false;
    float YawStiffness = 0;
    float YawDamping = 0;
    float PitchStiffness = 0;
    float PitchDamping = 0;
    float AngleLimit = 0;

    FIELDS(Bone, Length, TipMass, UseForwardGravity, YawStiffness, YawDamping, PitchStiffness, PitchDamping, AngleLimit)
};

/// A ball on another bone that the tips stay out of.
struct SphereConstraint {
    TransformResolver Bone;
    Vector3 LocalCenter;
    float LocalRadius = 0;
    Vector3 WorldCenter;
    float Radius = 0;

    FIELDS(Bone, Keyed("center", LocalCenter), Keyed("radius", LocalRadius))

    void FollowBone();
};

class JiggleBone {
public:
    /// Takes the bone's present place under its parent as its rest.
    JiggleBone(const JiggleBoneData& data, CostumeType type);

    void Step(std::span<const SphereConstraint> constraints);

    Node* Bone() const { return _data.Bone; }
    CostumeType Type() const { return _type; }

private:
    /// Where the animation would have the bone, in world space.
    struct Goal {
        Vector3 Base;
        Vector3 Tip;
        Vector3 Forward;
        Vector3 Up;
        Vector3 Left;
        float Scale;
        float Length;
    };

    Goal FindGoal() const;
    void Spring(const Goal& goal, float seconds);
    void KeepOutOf(const SphereConstraint& sphere);
    /// Returns the bone's direction.
    Vector3 LimitAngle(const Goal& goal);

    JiggleBoneData _data;
    CostumeType _type;
    Ref<Node> _parent;
    Vector3 _basePos;
    Quaternion _baseRotation;
    std::optional<double> _lastUpdateTime;
    Vector3 _tipPos;
    Vector3 _tipVel;
};

} // namespace Tarvish
