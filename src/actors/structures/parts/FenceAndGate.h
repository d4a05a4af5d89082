// Fence posts and gates: each stands in the wall joint grid, so that the walls between neighbouring posts join up.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "actors/structures/joints/WallJointGridManager.h"

namespace Tarvish {

class AnimationPlayer;

/// What fences and gates share: the joint material follows the display, and goes with the structure.
class WallJointPart : public ArtifactComponent {
public:
    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    void ArtifactPlaced() override;
    void OnRemoved() override;
    void OnUpdateCollider() override;

protected:
    virtual void UpdateWallJoint() = 0;
    WallJointMaterial _jointMaterial;
    bool _placed = false;
};

class Fence : public WallJointPart {
protected:
    void UpdateWallJoint() override;
};

/// Swings open and shut as the server's state says: once its model is there, only when the state changes.
class Gate : public WallJointPart {
public:
    /// The first among the structure's models, inactive ones too; looked for until one is found.
    AnimationPlayer* Anim();
    bool Opened() const { return _opened; }

    void UpdateOpenState();
    void Open();
    void Close();

    bool OnUpdateState(double eventTime) override;
    void ResourcesLoadCompleted() override;

protected:
    void UpdateWallJoint() override;

private:
    void Swing(bool open, const char* clip);

    Ref<AnimationPlayer> _anim;
    bool _openStateInitialized = false;
    bool _opened = false;
};

} // namespace Tarvish
