/*
 * Takes a weapon's projectile set through loading, charging and release, then steps the released
 * shots until they can go. SetWeaponData must have found a set and its model must have arrived
 * before ChargedProjectile can make anything. The charged arrow hangs under the aim node and is
 * tracked apart from the released list, while `_lastProjectile` spans both stages. A target goes
 * straight to that projectile while it can still take one, and otherwise waits for the next
 * release.
 */
#include "actors/projectiles/ProjectileController.h"

#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "core/enums/Enums.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "net/messages/players/Appearance.h"
#include "render/effects/DamageEffectManager.h"

namespace Tarvish {

ProjectileController::ProjectileController(Node* aimBasis, Node* yawTransform)
    : _aimBasis(aimBasis), _yawTransform(yawTransform), _fireUntargetProjectile(yawTransform != nullptr) {}

ProjectileController::ProjectileController(Node* aimBasis) : ProjectileController(aimBasis, nullptr) {}

ProjectileController::~ProjectileController() {
    // Nobody moves them once their shooter has gone.
    DestroyCharged();
    // The charged arrow is not in this list until it is released, hence the separate call above.
    for (const auto& projectile : _projectileList)
        if (projectile && projectile->Arrow) projectile->Arrow->Destroy();
}

void ProjectileController::SetWeaponData(const Messages::WeaponDisplayInfo& weapon) {
    _currentProjectileSet.reset();
    const std::string name = weapon.Projectile.value_or("");
    if (name.empty() || !DamageEffectManager::HasInstance()) return;
    const auto& sets = DamageEffectManager::Instance()->ProjectileSets;
    const auto found = sets.find(ToEnum(name, ProjectileType::Arrow));
    if (found == sets.end()) return;
    // A copy, so that the weapon's own speed and delay do not alter the shared table.
    ProjectileSet set = found->second;
    if (weapon.ProjectileSpeed) set.Speed = *weapon.ProjectileSpeed;
    if (weapon.DetonateDelay) set.ExplosionDelay = *weapon.DetonateDelay;
    _currentProjectileSet = set;
    if (!set.ProjectilePrefab.Path.empty() && AssetBundleManager::HasInstance())
        AssetBundleManager::Instance()->RequestAsset<Prefab>(set.ProjectilePrefab.Path,
                                                             {this, &ProjectileController::OnTemplateLoaded});
    for (const SoundEventType* sound : {&set.ProjectileGlidingSound, &set.ExplosionSound})
        if (!sound->Path.empty()) SoundManager::PrepareEvent(*sound);
}

void ProjectileController::OnTemplateLoaded(std::shared_ptr<Prefab> prefab) {
    _arrowObjTemplate = std::move(prefab);
}

void ProjectileController::ModifyProjectileSpeed(float speed) {
    // Reaches projectiles charged from now on; one already charged or flying keeps its own copy of
    // the set.
    if (_currentProjectileSet) _currentProjectileSet->Speed = speed;
}

float ProjectileController::EstimateLaunchingTime(float distance) const {
    if (!_currentProjectileSet || _currentProjectileSet->Speed <= 0) return 0;
    // A distance of 3000 at speed 1500 gives 2 seconds.
    return distance / _currentProjectileSet->Speed;
}

void ProjectileController::DestroyCharged() {
    if (_arrowObj) _arrowObj->Destroy();
    _arrowObj = nullptr;
    _arrowObjTrail = nullptr;
}

void ProjectileController::PrepareArrow() {
    DestroyCharged();
    if (!_arrowObjTemplate || !_aimBasis) return;
    Node* arrow = _arrowObjTemplate->Instantiate(_aimBasis.Get());
    if (!arrow) return;
    arrow->SetLocal({}, {}, Vector3(1));
    _arrowObj = arrow;
    // The trail is kept off while the arrow is held, and ShootProjectile switches it on. The set
    // is read unchecked here, so a caller must have tested it first, as ChargedProjectile does.
    if (Node* trail = arrow->FindDescendant(_currentProjectileSet->ProjectileTrailName)) {
        _arrowObjTrail = trail;
        trail->SetActive(false);
    }
}

void ProjectileController::ChargedProjectile() {
    if (!_currentProjectileSet) return;
    if (_arrowObj) return;
    PrepareArrow();
    if (!_arrowObj) return;
    _lastProjectile = std::make_shared<Projectile>(*_currentProjectileSet, _arrowObj.Get());
}

void ProjectileController::SetTarget(const std::shared_ptr<DamageableEntity>& target, Shared::Battle::BodyPart part,
                                     bool missed) {
    // A shot released up to half a second ago without a target can still take this one in flight;
    // otherwise the target is stored for the next release.
    if (_lastProjectile && _lastProjectile->CanRetarget()) {
        _lastProjectile->Missed = missed;
        _lastProjectile->SetTarget(target, part);
        return;
    }
    _target = target;
    _targetPart = part;
    _targetPos.reset();
    _missed = missed;
}

void ProjectileController::SetTarget(Vector3 point, bool missed) {
    if (_lastProjectile && _lastProjectile->CanRetarget()) {
        _lastProjectile->Missed = missed;
        _lastProjectile->SetTarget(point);
        return;
    }
    _targetPos = point;
    _target.reset();
    _targetPart = Shared::Battle::BodyPart::Invalid;
    _missed = missed;
}

void ProjectileController::ShootProjectile() {
    if (!_currentProjectileSet) return;
    if (!_fireUntargetProjectile && !_targetPos && !_target) {
        DestroyCharged();
        return;
    }
    if (!_arrowObj) ChargedProjectile();
    if (!_arrowObj || !_lastProjectile) return;

    const std::shared_ptr<Projectile> shot = _lastProjectile;
    shot->BeginTime = Time::Now();
    if (shot->Arrow) {
        shot->BeginPos = shot->Arrow->Position();
        // A target given to the charged projectile itself keeps the hit or miss it came with.
        if (_targetPos || _target) shot->Missed = _missed;
        if (_targetPos)
            shot->SetTarget(*_targetPos);
        else if (_target)
            shot->SetTarget(_target, _targetPart);
        if (!shot->Set.ProjectileGlidingSound.Path.empty())
            SoundManager::PlayEvent(shot->Set.ProjectileGlidingSound, SoundPosition::Fix(shot->BeginPos));
    }
    // Without a yaw, a shot always has a target, and flies to it; the point ahead is never read.
    const Vector3 ahead = _yawTransform ? _yawTransform->Forward() : Vector3{};
    // Also the fallback when a target has no node to follow: GetTargetPos then steers here.
    shot->MissedTargetPos = shot->BeginPos + ahead * MissDistance;
    shot->Shoot();

    // Detached with its world placement kept, or the arrow would go on moving with the aim node.
    _arrowObj->SetParentKeepingWorld(nullptr);
    _arrowObj = nullptr;
    if (_arrowObjTrail) _arrowObjTrail->SetActive(true);
    _arrowObjTrail = nullptr;

    // `_lastProjectile` still points at this shot, which lets a late SetTarget reach it. The
    // stored target is cleared below so that the next shot does not inherit it.
    _projectileList.push_back(shot);
    _targetPos.reset();
    _target.reset();
    _missed = true;
}

void ProjectileController::UpdateProjectiles() {
    // Walks backward: erase returns the element after the removed one, and the next step back
    // lands on the one before it, so nothing is skipped.
    for (auto it = _projectileList.end(); it != _projectileList.begin();) {
        --it;
        Projectile* projectile = it->get();
        if (!projectile) {
            it = _projectileList.erase(it);
            continue;
        }
        // Detonation comes first. A projectile that does not stick is due for removal at the same
        // moment as its explosion, and would otherwise be gone before it played.
        if (projectile->TimeToDetonate()) projectile->Detonate();
        if (projectile->NeedToDestroy()) {
            if (projectile->Arrow) projectile->Arrow->Destroy();
            it = _projectileList.erase(it);
            continue;
        }
        if (projectile->HitTime <= 0 && projectile->Process()) projectile->Hit();
    }
}

void ProjectileController::ForceRemoveUnfiredArrow() {
    DestroyCharged();
}

void ProjectileController::OnRemoved() {
    DestroyCharged();
    // Shots still in flight stay in the list; the destructor takes whatever is left.
    std::erase_if(_projectileList, [](const std::shared_ptr<Projectile>& projectile) {
        if (!projectile || !projectile->NeedToDestroy()) return false;
        if (projectile->Arrow) projectile->Arrow->Destroy();
        return true;
    });
}

} // namespace Tarvish
