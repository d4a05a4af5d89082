// Fence posts and gates: each stands in the wall joint grid, so that the walls between neighbouring posts join up.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "actors/structures/joints/WallJointGridManager.h"

namespace Tarvish {

/// What fences and gates share: the joint material follows the display, and goes with the structure.
class WallJointPart : public ArtifactComponent {
public:
    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    void ArtifactPlaced() override;
    void OnRemoved() override;

protected:
    virtual void UpdateWallJoint() = 0;
    WallJointMaterial _jointMaterial;
    bool _placed = false;
};

class Fence : public WallJointPart {
protected:
    void UpdateWallJoint() override;
};

class Gate : public WallJointPart {
protected:
    // TODO(gates): open and close with the state's GateOpened, and offer the gate's context action.
    void UpdateWallJoint() override;
};

} // namespace Tarvish
