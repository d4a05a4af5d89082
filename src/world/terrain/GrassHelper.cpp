/*
 * Builds a table of grass rules by biome and draws from it for a tile. Initailize fills the table
 * at the start and again after a reconnect, and both static queries read it through RulesOf. Their
 * answers come from the chunk's hash and the table, with no state kept between calls, so they can
 * be asked in either order.
 */
#include "world/terrain/GrassHelper.h"

#include "app/GameManager.h"
#include "world/sprites/SpriteManager.h"
#include "world/terrain/TerrainMeta.h"

#include <glm/gtx/color_space.hpp>

namespace Tarvish {

using Shared::Region::Biome;

namespace {

/// Hue runs from 0 to 1 here, and to 360 in glm, which has none for a grey.
Vector3 ToHsv(Color color) {
    const Vector3 hsv = glm::hsvColor(Vector3(color.r, color.g, color.b));
    return {hsv.y > 0 ? hsv.x / 360 : 0, hsv.y, hsv.z};
}

Color FromHsv(Vector3 hsv) {
    // Tinting can push the hue past either end, so fract wraps it round the colour circle: 0.05
    // shifted by -0.1 is -0.05, which wraps to 0.95 and becomes 342 degrees.
    const Vector3 rgb = glm::rgbColor(Vector3(glm::fract(hsv.x) * 360, hsv.y, hsv.z));
    return {rgb.r, rgb.g, rgb.b};
}

} // namespace

DEFINE_COMPONENT(GrassHelper, _defaultGrass, _overrideGrass);

void GrassHelper::OnStart() {
    Initailize();
    GameManager::Instance()->PostReconnect.Add(this, &GrassHelper::Initailize);
}

void GrassHelper::Initailize() {
    _grassInfos.clear();
    AddRules(_defaultGrass);
    // The tile set counts only when no override bears the colour set's name. Biomes that the
    // override leaves out keep their default rules.
    if (!OverrideGrass(TerrainMeta::ColorSet)) OverrideGrass(TerrainMeta::TileSet);
}

bool GrassHelper::OverrideGrass(const std::string& setName) {
    const auto set = std::ranges::find(_overrideGrass, setName, &GrassDistributionSet::Name);
    if (set == _overrideGrass.end()) return false;
    AddRules(set->Distributions);
    return true;
}

void GrassHelper::AddRules(const std::vector<GrassDistribution>& distributions) {
    for (const GrassDistribution& distribution : distributions) {
        // Assignment replaces whatever rules the biome had, sprites included, so a later
        // distribution wins whole. Grass::Info points into these lists and must not be kept across
        // a rebuild.
        GrassInfo& rules = _grassInfos[distribution.Biome] = {distribution, {}, ToHsv(distribution.Color)};
        for (const std::string& name : distribution.Sprites) {
            const SpriteCollectionInfo* collection = SpriteManager::Instance()->GetSpriteCollectionInfo(name, false);
            rules.BiomeSpriteInfos.push_back(
                {.SpriteNames = {name}, .Kind = collection ? collection->Kind : SpriteObjectType::Grass});
        }
    }
}

const GrassHelper::GrassInfo* GrassHelper::RulesOf(Biome biome) {
    const auto& all = Instance()->_grassInfos;
    const auto found = all.find(biome);
    // A biome listed without sprites counts as having no rules, which lets an override clear its
    // grass and keeps GetRandomGrass from choosing out of an empty list.
    return found != all.end() && !found->second.BiomeSpriteInfos.empty() ? &found->second : nullptr;
}

bool GrassHelper::HasRandomGrass(Biome biome, float depth, Point2 localTile, const ChunkHash& hash) {
    const GrassInfo* rules = RulesOf(biome);
    if (!rules || depth < rules->Distribution.MinDepth || depth > rules->Distribution.MaxDepth) return false;
    return hash.Value(localTile, ChunkHash::Category::GrassLoading) <= rules->Distribution.Density;
}

GrassHelper::Grass GrassHelper::GetRandomGrass(Biome biome, Point2 localTile, const ChunkHash& hash) {
    const GrassInfo* rules = RulesOf(biome);
    if (!rules) return {};

    const GrassDistribution& distribution = rules->Distribution;
    const Vector3 spread(distribution.RandomHue, distribution.RandomSaturation, distribution.RandomValue);
    Vector3 hsv = rules->Hsv;
    for (int i = 0; i < 3; ++i)
        hsv[i] += hash.Range(-spread[i], spread[i], localTile, ChunkHash::Category::GrassColor, i);
    const int choice = hash.Range(0, int(rules->BiomeSpriteInfos.size()), localTile, ChunkHash::Category::GrassChoose);
    return {&rules->BiomeSpriteInfos[choice], FromHsv(hsv)};
}

} // namespace Tarvish
