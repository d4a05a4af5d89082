// A defensive structure: a turret that shoots an arrow at whatever the server makes it hit, timed so that the arrow
// arrives when the server's damage takes effect.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "engine/scene/Routine.h"

#include <memory>

namespace Tarvish {

class ProjectileController;

class Defensive : public ArtifactComponent {
public:
    /// Where its arrows leave: above the middle of its model.
    static constexpr float AimHeight = 347;

    Defensive();
    ~Defensive() override;

    /// Made on first use.
    ProjectileController& GetProjectileController();
    Node* AimBasis();
    /// Fires at the controller's target so that the arrow lands at `eventAt`, server time; nothing without a target.
    void ShootProjectile(double eventAt);
    void OnRemoved() override;

private:
    Routine CoUpdateProjectiles();

    std::unique_ptr<ProjectileController> _projectileController;
    Ref<Node> _aimBasis;
    RoutineHandle _coUpdateProjectiles;
};

} // namespace Tarvish
