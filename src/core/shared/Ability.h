// The abilities of characters and pets, and how modifiers change them.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Ability {

/// The eight base stats.
ENUM(Basic, Invalid = -1, Strength, Charisma, Dexterity, Agility, Endurance, Will, Intelligence, Perception);

/// Stats computed from the base stats, the equipment and status effects.
ENUM(Derived, Invalid = -1, MaxHealth, Dodge, Defense, MaxEnergy, FatigueCaution, FatigueDanger, FatigueMax,
     KnockBackResistance, BlowResistance, GuardProtection, Evade, FatigueNotice, FatigueWarning, LifeMax = 50,
     LifeVelocity, StaminaMax, StaminaVelocity, GroggyMax, GroggyVelocity, HungryMax, HungryVelocity, Attack = 100,
     Accuracy, Critical, CounterPower, AttackRating, Gathering = 204, Mining = 206, Weaponcraft = 210, Armorcraft,
     Tailor = 215, Smith, Cook, Furnishing, Construction, Farming, HidingPower = 231, Swimming = 233, MaxModularSize,
     TamingPower = 237, Butchering, Handicraft, Disassembling, MaxTamingPet = 303, Speed, InventoryCapacity, LifeSpan,
     AnimalProductQuantity, HeatResistant = 310, ColdResistant, HumidResistant, ScorchingSunResistant, GaleResistant,
     SnowstormResistant, PoisonResistant, VolcanicHeatResistant, PoiSearchingCooldownTime = 322);

/// The summary figures of the character screen.
ENUM(RepresentType, Invalid = -1, CombatPower, CraftingPower, CollectingPower);

/// Whether a modifier adds to a value or takes its place.
ENUM(ApplyType, Invalid = -1, Add, Replace);

/// Whether a modifier is an absolute amount or a share of the value.
ENUM(IncreaseType, Invalid = -1, Amount, Ratio);

} // namespace Tarvish::Shared::Ability
