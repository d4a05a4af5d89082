// The projectiles of one shooter: a player, a defensive structure or a catapult. It loads the model of the weapon's
// projectile, holds a charged one at the aim point, takes the target that combat predicts, releases it, and moves
// every released one on each frame until it has struck and gone. The hit itself is the server's.
#pragma once

#include "actors/projectiles/Projectile.h"
#include "engine/base/Owner.h"

#include <list>
#include <memory>
#include <optional>

namespace Tarvish {

class Prefab;

namespace Messages {
struct WeaponDisplayInfo;
}

class ProjectileController : public Owner {
public:
    /// How far ahead of the shooter a shot without a target flies.
    static constexpr float MissDistance = 2000;

    /// Shots without a target fly ahead of `yawTransform`.
    ProjectileController(Node* aimBasis, Node* yawTransform);
    /// Shots without a target are not released: a structure's or a catapult's.
    explicit ProjectileController(Node* aimBasis);
    ~ProjectileController();
    ProjectileController(const ProjectileController&) = delete;
    ProjectileController& operator=(const ProjectileController&) = delete;

    /// Chooses the projectiles of that weapon; a weapon without any leaves the shooter without.
    void SetWeaponData(const Messages::WeaponDisplayInfo& weapon);
    void ModifyProjectileSpeed(float speed);
    /// Seconds that a shot takes over that distance; 0 without projectiles.
    float EstimateLaunchingTime(float distance) const;

    /// Loads a projectile at the aim point.
    void ChargedProjectile();
    void SetTarget(const std::shared_ptr<DamageableEntity>& target, Shared::Battle::BodyPart part, bool missed);
    void SetTarget(Vector3 point, bool missed);
    /// Releases the charged projectile, charging one first when none is.
    void ShootProjectile();
    /// Run once a frame by the shooter.
    void UpdateProjectiles();
    /// Drops the charged projectile: the player has left the battle.
    void ForceRemoveUnfiredArrow();
    /// The shooter is going: drops the charged projectile and the finished ones.
    void OnRemoved();

    const std::shared_ptr<DamageableEntity>& Target() const { return _target; }
    Shared::Battle::BodyPart TargetPart() const { return _targetPart; }
    const std::optional<Vector3>& TargetPos() const { return _targetPos; }
    const std::optional<ProjectileSet>& CurrentSet() const { return _currentProjectileSet; }
    const std::list<std::shared_ptr<Projectile>>& Projectiles() const { return _projectileList; }
    Node* Charged() const { return _arrowObj.Get(); }
    bool HasTemplate() const { return _arrowObjTemplate != nullptr; }

private:
    void OnTemplateLoaded(std::shared_ptr<Prefab> prefab);
    void PrepareArrow();
    void DestroyCharged();

    std::shared_ptr<Prefab> _arrowObjTemplate;
    Ref<Node> _arrowObj;
    Ref<Node> _arrowObjTrail;
    std::list<std::shared_ptr<Projectile>> _projectileList;
    Ref<Node> _aimBasis;
    Ref<Node> _yawTransform;
    bool _fireUntargetProjectile;
    std::optional<ProjectileSet> _currentProjectileSet;
    std::shared_ptr<Projectile> _lastProjectile;
    bool _missed = true;
    std::shared_ptr<DamageableEntity> _target;
    Shared::Battle::BodyPart _targetPart = Shared::Battle::BodyPart::Invalid;
    std::optional<Vector3> _targetPos;
};

} // namespace Tarvish
