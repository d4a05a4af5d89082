// The guide's questions about the world around the player: is a hostile animal near, which placed object is nearest.
#pragma once

#include <span>
#include <vector>

namespace Tarvish {
class Artifact;
class ImmovableBase;
} // namespace Tarvish

namespace Tarvish::Logic::PlayGuide::Util {

/// How far from the player a hostile animal counts as near.
inline constexpr float NearAnimalDistance = 800;

/// Whether a hostile animal of that entity type, or of any type for 0, is near the local player. Pets do not count.
bool CheckNearAnimal(int animalType);
/// The placed object of one of the types within the radius whose interaction point is nearest the local player on
/// the ground; null for none.
ImmovableBase* GetNearestImmovable(std::span<const int> entityTypes, float radius);

/// Whether a structure of one of the types stands nearer the local player than the radius: its tile's corner, not
/// its centre, is measured.
bool IsPlacedNear(const Artifact& artifact, std::span<const int> entityTypes, float radius);

/// Decimal numbers separated by "|"; a piece that is no number gives 0.
std::vector<int> ParseEntityTypes(std::string_view text);

} // namespace Tarvish::Logic::PlayGuide::Util

#include "core/shared/Faction.h"
#include "logic/playguide/ToDoBase.h"

namespace Tarvish::Logic::PlayGuide::Util {

/// The character who speaks for a faction; the seasonal factions have none of their own.
NPCType FactionTypeToNPCType(Shared::Faction::FactionType faction);

} // namespace Tarvish::Logic::PlayGuide::Util
