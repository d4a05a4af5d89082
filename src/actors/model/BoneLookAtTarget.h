// Turns a character's head toward a target, or now and then toward a character nearby.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class CharacterBehavior;

class BoneLookAtTarget : public Component {
    COMPONENT(BoneLookAtTarget, Component)

public:
    bool Activated() const { return _activated; }
    /// A change restarts the fade; switching off also drops the target.
    void SetActivated(bool activated);

    /// With `findHead` it looks at the head of the target's character, and ignores a target that has none.
    void SetLookTarget(Node* target, bool findHead = false);
    Node* Target() const { return _target; }

    bool AutoChangeTarget = true;

private:
    /// A point in a cylinder around the body, so that the gaze sweeps round instead of cutting through the head.
    struct LookAtCoord {
        float Height = 0;
        float YawWorld = 0;
        float Distance2D = 0;

        static LookAtCoord From(Vector3 point, Vector3 body);
        Vector3 ToWorld(Vector3 body) const;
    };
    struct AffectedBone {
        Ref<Node> Bone;
        float Weight = 1;
    };

    void OnStart() override;
    void Step();
    void PostponeTargetChange();
    void ChangeTarget();
    Node* FindRandomTarget() const;
    void MoveGaze(Vector3 goal, Vector3 body);
    Vector3 LimitGoal(Vector3 goal, Vector3 body) const;
    void TurnBones();

    Ref<Node> _target;
    float _cullDistance = 1000;
    float _maxLookDistance = 1000;
    bool _onlyLookAtRunWalkStand = true;
    Ref<Node> _head;
    float _inheritRatio = 0.5f;
    int _numInherits = 1;
    /// From the engine's forward to the bones' own axes.
    Vector3 _fixBoneRotation{0, -90, -90};
    float _yawLimitDeg = 120;
    /// 0 for no limit.
    float _pitchLimitDeg = 0;
    float _distanceLimit = 100;
    float _headingSpeed = 2;

    bool _activated = false;
    Ref<CharacterBehavior> _character;
    /// The head first.
    std::vector<AffectedBone> _affectedBones;
    std::optional<LookAtCoord> _lastLookAtTarget;
    Vector3 _lastLookTargetPos;
    double _nextLookTargetChange = -1;
    float _globalRatio = 0;
};

} // namespace Tarvish
