// Shows a hit: an effect for each kind of attack and each outcome. It also holds the projectiles' looks.
#pragma once

#include "core/scene/Singleton.h"
#include "core/shared/Battle.h"
#include "render/effects/ProjectileSet.h"

#include <map>

namespace Tarvish {

namespace Messages {
struct Damage;
}

class DamageEffectManager : public Singleton<DamageEffectManager> {
    COMPONENT(DamageEffectManager, Singleton)
public:
    NESTED_ENUM(Result, Hit, Critical, Blocked, Miss);

    struct HitEffect {
        IntegratedEffectType IntegratedEffect;
        Vibration::Id VibrateId = Vibration::Id::None;
        /// Only when the local player dealt the hit.
        bool OnlyVibrateAtLocalPlayerAttacked = true;

        FIELDS(IntegratedEffect, VibrateId, OnlyVibrateAtLocalPlayerAttacked)
    };
    using DamageEffect = std::map<Result, HitEffect>;

    /// Never Critical, which is played on top of Hit.
    static Result ConvertToAttackResult(const Messages::Damage& damage);
    /// `attackerId` is empty when nobody dealt it.
    static void PlayDamageEffectSet(std::string_view attackerId, const Messages::Damage& damage, Vector3 position);
    void PlayEffectSet(Shared::Battle::AttackType attack, Result result, Vector3 position, bool byLocalPlayer) const;

    /// For the kinds of attack that have no effects of their own.
    DamageEffect CommonEffects;
    std::map<Shared::Battle::AttackType, DamageEffect> AttackedEffects;
    std::map<ProjectileType, ProjectileSet> ProjectileSets;

private:
    void OnAwake() override;
};

} // namespace Tarvish
