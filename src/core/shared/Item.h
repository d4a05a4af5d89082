// The vocabulary of items, their tags and their making.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Item {

/// The three parts of an item that are dyed apart.
ENUM(ColorChannel, Invalid = -1, ColorR, ColorG, ColorB);

/// Whether a recipe makes an item, changes one or fills its reform slots.
ENUM(CraftType, Invalid = -1, Craft, Modify, Reform);

/// The equipment presets.
ENUM(EquipSlotType, Invalid = -1, Avatar, Slot1, Slot2, Slot3, Slot4, Season2 = 100);

ENUM(PackageStatus, Invalid = -1, Packing, Sealed, Unpacking);

/// How a performance value is shown.
ENUM(PerformanceVisibleType, Invalid = -1, Number, String, ActionSet, StatusEffect, DerivedStat, BasicStat, Ratio);

/// The outcome of crafting, gathering or repairing.
ENUM(Result, Invalid = -1, BigFailure, Failure, Success, GreatSuccess);

/// How the way to get an item is explained.
ENUM(SourceDescription, Invalid = -1, Text, Craft, Collect, BoxCollect, CollectAndCraft);

/// Whether a tag is good for its item.
ENUM(TagGrade, Invalid = -1, Negative, Neutral, Positive, Rare);

ENUM(TagLevelRareness, Invalid = -1, Bad = 9, Normal, Rare, SuperRare);

} // namespace Tarvish::Shared::Item
