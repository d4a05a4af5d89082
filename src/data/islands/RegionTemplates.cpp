/*
 * Converts the biome names of region rows into enumerators and works out the player level at which
 * each active island opens. OnInitalized needs the rows in place: its first pass collects the
 * active levels, and its second derives each opening level from the complete set.
 */
#include "data/islands/RegionTemplates.h"

#include "core/collections/Collections.h"
#include "core/enums/Enums.h"
#include "core/text/Strings.h"
#include "data/util/TableRegistry.h"

#include <set>

namespace Tarvish::Yaml {

REGISTER_TABLE(RegionTemplateDict, "/assets/region_templates");
REGISTER_TABLE(RegionCoOpDict, "/assets/quests/region_co_op_todos_client");

using Shared::Region::Biome;
using Shared::Survival::FatigueCategory;

std::vector<RegionTemplate::RegionBiome> RegionTemplate::GetRegionBiomes() const {
    std::vector<RegionBiome> biomes;
    for (const auto& [biomeName, fatigueNames] : BiomeEffects) {
        RegionBiome& entry = biomes.emplace_back();
        // The names are converted to camel case to match the enumerators, with TemperateForest as
        // the fallback.
        entry.Biome = ToEnum(Strings::ToCamelCase(biomeName), Biome::TemperateForest);
        for (const std::string& name : fatigueNames)
            entry.Categories.push_back(ToEnum(Strings::ToCamelCase(name), FatigueCategory::Default));
    }
    return biomes;
}

Biome RegionTemplate::MajorBiome() const {
    for (const RegionBiome& entry : GetRegionBiomes()) {
        // Relies on the enumerators' order: biomes outside this span are skipped, and the first
        // one inside wins.
        if (entry.Biome >= Biome::TemperateForest && entry.Biome <= Biome::Volcanic) return entry.Biome;
    }
    return Biome::Invalid;
}

void RegionTemplateDict::OnInitalized() {
    // With active levels 10 and 20 the set is 0, 10, 20, so those islands open at 1 and 11.
    std::set<int> activeLevels{0};
    for (const auto& [id, region] : Rows) {
        if (region.Active) activeLevels.insert(std::max(0, region.Level));
    }
    ForEachRow([&](const std::string& id, RegionTemplate& region) {
        region.Id = id;
        // Inactive islands still get their id, but no opening level.
        if (!region.Active) return;
        // An island opens as soon as the player has outgrown the next easier one.
        const auto own = activeLevels.lower_bound(region.Level);
        region.AvailableLevel = (own == activeLevels.begin() ? 0 : *std::prev(own)) + 1;
    });
}

const RegionCoOp* RegionCoOpDict::GetRegionCoOp(const std::string& templateId, const std::string& coOpId) {
    // An unknown template gives an empty map, so the lookup ends in null as for an unknown co-op
    // id.
    return Collections::TryGet(GetOrEmpty(templateId), coOpId);
}

} // namespace Tarvish::Yaml
