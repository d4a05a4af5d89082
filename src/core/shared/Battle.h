// The vocabulary of combat: attacks, hits and their effects.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Battle {

/// What sets off the effect of a battle action.
ENUM(ActiveType, Invalid = -1, UseAction);

/// What dealt a hit; picks its sound and particles.
ENUM(AttackType, Invalid = -1, BareHands, Dagger, Sword, Axe, Blunt, Spear, Arrow, Stone, SmallTear, LargeTear,
     SmallBody, LargeBody, Bomb, Chainsaw, Demolition, Count);

ENUM(BattleActionType, Invalid = -1, Melee, Range, Defense, Dodge);

ENUM(BodyPart, Invalid = -1, Auto, Head, Body, Arm, Leg, Tail, Back, Count);

/// The side of the victim that was hit.
ENUM(DamageDirection, Invalid = -1, Front, Back, Left, Right);

/// What a hit did beside its damage.
FLAGS_ENUM(DamageEffects, None = 0, Critical = 1, KnockBack = 2, Blow = 4, Tamed = 8, CrossCounter = 16,
           Incapacitate = 64);

ENUM(DamageResult, Invalid = -1, Hit, Guarded, Dodged, Missed, Evaded, Countered, AutoGuarded, AutoDodged,
     AutoCountered);

/// The reach of an attack.
ENUM(DamageType, Invalid = -1, Melee, CircularArea, RectangularArea, Ranged);

/// The groups of battle actions that block each other.
ENUM(ProhibitType, Invalid = -1, DefaultAttack, SkillAttack, Defense);

} // namespace Tarvish::Shared::Battle
