// A kind of natural object, as the table of naturals describes it.
#pragma once

#include "core/shared/Region.h"
#include "world/sprites/SpriteObjectType.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

struct BiomeSpriteInfo {
    int EntityType = 0;
    /// Sprites or model paths, of which each tile shows one.
    std::vector<std::string> SpriteNames;
    std::string CollectibleId;
    std::string Icon;
    std::string Name;
    /// Whether it glows.
    bool Additive = false;
    std::string Particle;
    std::vector<Shared::Region::Biome> Survivability;
    bool IsCraft = false;
    /// Looked up by the first sprite's name on first use, unless set.
    mutable std::optional<SpriteObjectType> Kind;

    SpriteObjectType GetSpriteObjectType() const;
    /// Whatever its case.
    bool HasSprite(std::string_view name) const;
};

} // namespace Tarvish
