// How one kind of projectile looks and sounds, from its shot to its impact.
#pragma once

#include "audio/Vibration.h"
#include "engine/reflect/Enum.h"
#include "render/effects/EffectSet.h"

namespace Tarvish {

// Holds the settings for one kind of projectile: what flies, how fast and along what path, and
// what is seen, heard and felt when it is shot and when it explodes. The struct is plain data,
// with no logic of its own.
ENUM(ProjectileType, Arrow, Stone, Grenade, Catapult, TurretBow);

// A new member belongs in FIELDS too, which names each one here. Members without an initializer
// start as their own type constructs them.
struct ProjectileSet {
    ParticleType ProjectilePrefab;
    std::string ProjectileTrailName = "ArrowTrail";
    float Speed = 3000;
    bool CurvedTrajectory = false;
    float CurvedTrajectoryHeightRatio = 0.1f;
    bool StickToTarget = false;
    SoundEventType ProjectileGlidingSound;
    IntegratedEffectType ShootProjectileEffect;
    float ExplosionDelay = 0;
    ParticleType ExplosionParticle;
    IntegratedEffectType ExplosionEffect;
    SoundEventType ExplosionSound;
    Vibration::Id ExplosionVibrateId = Vibration::Id::None;
    bool OnlyVibrateAtLocalPlayerAttacked = true;

    FIELDS(ProjectilePrefab, ProjectileTrailName, Speed, CurvedTrajectory, CurvedTrajectoryHeightRatio, StickToTarget,
           ProjectileGlidingSound, ShootProjectileEffect, ExplosionDelay, ExplosionParticle, ExplosionEffect,
           ExplosionSound, ExplosionVibrateId, OnlyVibrateAtLocalPlayerAttacked)
};

} // namespace Tarvish
