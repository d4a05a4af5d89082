/*
 * Turns the table of naturals into a catalogue by entity type and answers lookups in it. The
 * catalogue is built on first use and again when the table's instance changes, so pointers into it
 * must not be kept beyond that. The remaining functions parse separated lists and compare entity
 * types with the season's constants.
 */
#include "world/terrain/DataHelper.h"

#include "core/enums/Enums.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "data/islands/Naturals.h"

namespace Tarvish::DataHelper {
namespace {

using Shared::Region::Biome;

BiomeSpriteInfo Describe(int entityType, const Yaml::Natural& row) {
    BiomeSpriteInfo info{.EntityType = entityType,
                         .SpriteNames = row.sprite_names,
                         .CollectibleId = row.collectible_id,
                         .Icon = row.icon,
                         .Name = row.name,
                         .Additive = row.additive,
                         .Particle = row.particle,
                         .IsCraft = row.is_craft};
    for (const auto& [name, survives] : row.survivability) {
        // The row's biome names are brought to camel case to match the enum. Names that match
        // nothing are dropped, as are biomes marked as not survived.
        const Biome biome = ToEnum(Strings::ToCamelCase(name), Biome::Invalid);
        if (survives && biome != Biome::Invalid) info.Survivability.push_back(biome);
    }
    return info;
}

template <class Parse>
auto ParseList(std::string_view text, Parse parse) {
    std::vector<decltype(parse(text))> values;
    for (const auto& piece : Strings::Split(text, '|')) {
        // As entity types, "3| 5||7" gives 3, 5 and 7. Only empty pieces are skipped: one made of
        // blanks still goes to the parser.
        if (!piece.empty()) values.push_back(parse(Strings::Trim(piece)));
    }
    return values;
}

} // namespace

const OrderedMap<int, BiomeSpriteInfo>& GetBiomeSpriteInfos() {
    static OrderedMap<int, BiomeSpriteInfo> catalogue;
    static const Yaml::NaturalDict* source = nullptr;
    // The exchange remembers the current table and returns the one the catalogue was built from,
    // so the rows are copied only when the two differ. While there is no table both are null, and
    // the catalogue stays empty.
    if (std::exchange(source, Yaml::NaturalDict::Instance()) != Yaml::NaturalDict::Instance()) {
        catalogue.clear();
        for (const auto& [entityType, row] : Yaml::NaturalDict::All())
            catalogue.emplace(entityType, Describe(entityType, row));
    }
    return catalogue;
}

const BiomeSpriteInfo* GetBiomeSpriteInfo(int entityType) {
    const auto& catalogue = GetBiomeSpriteInfos();
    const auto found = catalogue.find(entityType);
    return found != catalogue.end() ? &found->second : nullptr;
}

int GetBiomeSpriteId(std::string_view spriteName) {
    for (const auto& [entityType, info] : GetBiomeSpriteInfos()) {
        // Goes through the catalogue in its order, so where several types share a sprite the
        // earliest wins.
        if (info.HasSprite(spriteName)) return entityType;
    }
    return -1;
}

std::vector<Biome> ParseBiome(std::string_view text) {
    return ParseList(text, [](std::string_view name) { return ToEnum(name, Biome::TemperateForest); });
}

std::vector<int> ParseEntityTypes(std::string_view text) {
    return ParseList(text, [](std::string_view number) { return Strings::ToInt(number); });
}

bool IsWarpRushTargetObject(int entityType) {
    const Yaml::Constants* constants = Yaml::Constants::Instance();
    // Without constants, no entity type is a target.
    if (!constants) return false;
    const Yaml::Season2& season = constants->Season2;
    return entityType == season.AlphaStoneType || entityType == season.BravoStoneType ||
           entityType == season.CharlieStoneType;
}

} // namespace Tarvish::DataHelper
