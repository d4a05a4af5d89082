/*
 * Turns a damage message into an outcome, looks that outcome up under the attack type, and emits
 * the effect found, with a vibration where the entry asks for one. The static entry point works
 * through the singleton and shows nothing while there is no instance. Waking precaches the effects
 * named in the tables, those of the projectile sets included, so that a first hit need not wait
 * for loading.
 */
#include "render/effects/DamageEffectManager.h"

#include "app/GameManager.h"
#include "net/messages/combat/Combat.h"
#include "render/effects/IntegratedEffect.h"

namespace Tarvish {

using namespace Shared::Battle;

DEFINE_COMPONENT(DamageEffectManager, CommonEffects, AttackedEffects, ProjectileSets);

void DamageEffectManager::OnAwake() {
    const auto precache = [](const DamageEffect& effects) {
        for (const auto& [result, effect] : effects) IntegratedEffect::Precache(effect.IntegratedEffect);
    };
    precache(CommonEffects);
    for (const auto& [attack, effects] : AttackedEffects) precache(effects);
    for (const auto& [type, projectile] : ProjectileSets) {
        IntegratedEffect::Precache(projectile.ShootProjectileEffect);
        IntegratedEffect::Precache(projectile.ExplosionEffect);
    }
}

DamageEffectManager::Result DamageEffectManager::ConvertToAttackResult(const Messages::Damage& damage) {
    switch (damage.Result) {
    case DamageResult::Guarded:
    case DamageResult::AutoGuarded: return Result::Blocked;
    case DamageResult::Dodged:
    case DamageResult::Missed:
    case DamageResult::AutoDodged: return Result::Miss;
    // Other results are judged by the value: 0 is a Miss and 1 is a Hit.
    default: return damage.Value < 1 ? Result::Miss : Result::Hit;
    }
}

void DamageEffectManager::PlayDamageEffectSet(std::string_view attackerId, const Messages::Damage& damage,
                                              Vector3 position) {
    if (!HasInstance()) return;
    // Without the empty check, damage that nobody dealt would match a player id that is itself
    // empty.
    const bool byLocalPlayer = !attackerId.empty() && attackerId == GameManager::PlayerId;
    Instance()->PlayEffectSet(damage.AttackType, ConvertToAttackResult(damage), position, byLocalPlayer);
    // A second effect on top of the first, whatever the first was: a guarded critical of 1 or more
    // plays Blocked and then Critical. Below 1 the flag is ignored.
    if (damage.Value >= 1 && HasFlag(damage.Effects, DamageEffects::Critical))
        Instance()->PlayEffectSet(damage.AttackType, Result::Critical, position, byLocalPlayer);
}

void DamageEffectManager::PlayEffectSet(AttackType attack, Result result, Vector3 position, bool byLocalPlayer) const {
    // The fallback is for the whole table. An attack type with a table of its own shows nothing
    // for an outcome missing there, even if the common table has it.
    const DamageEffect& effects = AttackedEffects.contains(attack) ? AttackedEffects.at(attack) : CommonEffects;
    if (!effects.contains(result)) return;
    const HitEffect& effect = effects.at(result);
    IntegratedEffect::Emit(effect.IntegratedEffect, {.Position = position});
    if (effect.VibrateId != Vibration::Id::None && (byLocalPlayer || !effect.OnlyVibrateAtLocalPlayerAttacked))
        Vibration::Vibrate(effect.VibrateId);
}

} // namespace Tarvish
