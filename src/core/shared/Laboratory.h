// The tiers and fields of research.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Laboratory {

/// Where the effect of a research holds.
ENUM(EffectApplyLimits, Invalid = -1, ClanTerritory, Always, ClanWarphole, Personal);

ENUM(LaboratoryTier, Invalid = -1, T00, T01, T02, T03, T04, T05);

ENUM(ResearchCategory, Invalid = -1, Collect, Craft, Adventure, Battle, Advanced, LivingTech, LightTech, HeavyTech);

} // namespace Tarvish::Shared::Laboratory
