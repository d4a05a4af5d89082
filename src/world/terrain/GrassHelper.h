// Decides which tiles have grass, which sprite and in which tint. The server knows nothing of grass.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/math/Color.h"
#include "world/terrain/BiomeSpriteInfo.h"
#include "world/terrain/ChunkHash.h"

#include <map>

namespace Tarvish {

struct GrassDistribution {
    Shared::Region::Biome Biome{};
    /// The share of the tiles within the depth window that get grass.
    float Density = 0;
    float MinDepth = 0, MaxDepth = 0;
    std::vector<std::string> Sprites;
    Tarvish::Color Color{0.75f, 0.75f, 0.75f};
    /// How far the tint strays to either side.
    float RandomHue = 0, RandomSaturation = 0, RandomValue = 0;

    FIELDS(Biome, Density, MinDepth, MaxDepth, Sprites, Color, RandomHue, RandomSaturation, RandomValue)
};

struct GrassDistributionSet {
    /// An island's colour set or tile set.
    std::string Name;
    std::vector<GrassDistribution> Distributions;

    FIELDS(Name, Distributions)
};

class GrassHelper : public Singleton<GrassHelper> {
    COMPONENT(GrassHelper, Singleton)
public:
    struct Grass {
        const BiomeSpriteInfo* Info = nullptr;
        Color Tint = Colors::White;
    };

    /// Takes up the rules of the present island.
    void Initailize();
    /// False when there is no such set.
    bool OverrideGrass(const std::string& setName);

    static bool HasRandomGrass(Shared::Region::Biome biome, float depth, Point2 localTile, const ChunkHash& hash);
    static Grass GetRandomGrass(Shared::Region::Biome biome, Point2 localTile, const ChunkHash& hash);

private:
    struct GrassInfo {
        GrassDistribution Distribution;
        std::vector<BiomeSpriteInfo> BiomeSpriteInfos;
        Vector3 Hsv;
    };

    void OnStart() override;
    void AddRules(const std::vector<GrassDistribution>& distributions);
    static const GrassInfo* RulesOf(Shared::Region::Biome biome);

    std::vector<GrassDistribution> _defaultGrass;
    std::vector<GrassDistributionSet> _overrideGrass;
    std::map<Shared::Region::Biome, GrassInfo> _grassInfos;
};

} // namespace Tarvish
