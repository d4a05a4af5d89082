/*
 * Shoots arrows from a node above the model, each delayed so that its flight ends at the server's
 * hit time. The aim node and the projectile controller are made on first use, and one routine,
 * started by the first shot, moves the arrows on frame by frame.
 */
#include "actors/structures/parts/Defensive.h"

#include "actors/projectiles/ProjectileController.h"
#include "core/scene/QUtility.h"
#include "logic/combat/DamageableEntity.h"
#include "net/Connections.h"
#include "net/messages/players/Appearance.h"

namespace Tarvish {

Defensive::Defensive() = default;
Defensive::~Defensive() = default;

Node* Defensive::AimBasis() {
    if (!_aimBasis && Artifact) {
        Node* structure = Artifact->GetNode();
        Node* parent = structure->ChildCount() > 0 ? structure->Child(0) : structure;
        Node* aim = Node::Create("AimBasis", parent);
        aim->SetLocalPosition({0, AimHeight, 0});
        _aimBasis = aim;
    }
    return _aimBasis.Get();
}

ProjectileController& Defensive::GetProjectileController() {
    if (!_projectileController) {
        _projectileController = std::make_unique<ProjectileController>(AimBasis());
        _projectileController->SetWeaponData({.Projectile = "TurretBow"});
    }
    return *_projectileController;
}

void Defensive::ShootProjectile(double eventAt) {
    ProjectileController& projectiles = GetProjectileController();
    const auto& target = projectiles.Target();
    if (!IsPresent(target) || !Artifact) return;
    const float distance = glm::length(AimBasis()->Position() - target->GetCurrentPosition());
    // The wait is the hit time less the present time and the flight: a hit at 100, with the clock
    // at 98 and a flight of 0.5, waits 1.5. A shot that is already late comes out negative and is
    // fired with no delay.
    const double delay =
        eventAt - Connections::Frontend().GetBufferedServerTime() - projectiles.EstimateLaunchingTime(distance);
    QUtility::DelayedCall(
        Artifact.Get(),
        [this] {
            GetProjectileController().ShootProjectile();
            // The routine has no end of its own, so later shots find it running; a second one
            // would move the arrows twice a frame.
            if (!_coUpdateProjectiles.IsRunning()) _coUpdateProjectiles = Artifact->StartRoutine(CoUpdateProjectiles());
        },
        static_cast<float>(std::max(0.0, delay)));
}

Routine Defensive::CoUpdateProjectiles() {
    while (true) {
        GetProjectileController().UpdateProjectiles();
        co_await NextFrame();
    }
}

void Defensive::OnRemoved() {
    ArtifactComponent::OnRemoved();
    if (_projectileController) _projectileController->OnRemoved();
}

} // namespace Tarvish
