/*
 * Checks which grass grows on a tile, from rules written as markup: by biome and water depth, by
 * the island's colour set or tile set, and by the chunk's hash. The fixture loads a sprite
 * manager, which knows the kinds of the sprites, and a grass helper, which holds the rules. A test
 * sets the names in TerrainMeta and then calls Initailize, which chooses the rules for them; the
 * static GrassHelper functions answer from that choice. FixedValueMode makes every hash value a
 * half where an exact result is needed.
 */
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "world/sprites/SpriteManager.h"
#include "world/terrain/GrassHelper.h"
#include "world/terrain/TerrainMeta.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Region::Biome;

// "tuft" is a grass and "pool" a puddle by their collections; "stray" is known to no collection.
constexpr const char* Sprites = R"(<Node><SpriteManager>
  <k-sprite-group-array>
    <Item><SpriteCollectionInfoList><Item SpriteCollectionPath="tufts"/></SpriteCollectionInfoList></Item>
    <Item><SpriteCollectionInfoList><Item SpriteCollectionPath="puddles"/></SpriteCollectionInfoList></Item>
  </k-sprite-group-array>
  <name-to-path-list><Item Name="tuft" Path="tufts"/><Item Name="pool" Path="puddles"/></name-to-path-list>
</SpriteManager></Node>)";

// The order of the items matters. The second Desert item must replace the first, but of the two
// sets named moor the first must win. The Desert density of 0.49 lies just under the half that
// fixed hash values give.
constexpr const char* Rules = R"(<Node><GrassHelper>
  <default-grass>
    <Item biome="Grassland" density="0.5" min-depth="0.1" max-depth="0.2" sprites="tuft pool" random-hue="0.05"
          random-saturation="0.2" random-value="0.1" color="0.4 0.6 0.2"/>
    <Item biome="Desert" density="1" sprites="pool"/>
    <Item biome="Desert" density="0.49" sprites="tuft"/>
  </default-grass>
  <override-grass>
    <Item name="moor"><distributions><Item biome="Grassland" density="1" sprites="stray"/></distributions></Item>
    <Item name="heath"><distributions><Item biome="Grassland" density="1" sprites="pool"/></distributions></Item>
    <Item name="moor"><distributions><Item biome="Grassland" density="1" sprites="pool"/></distributions></Item>
  </override-grass>
</GrassHelper></Node>)";

class Grass : public testing::Test {
protected:
    // The templates are written before they are instantiated. Initailize is left to each test,
    // because the names that choose the rules must be set before it.
    Grass() {
        WriteContent("sprites.xml", Sprites);
        WriteContent("grass.xml", Rules);
        Templates::Instantiate<SpriteManager>("sprites");
        _helper = Templates::Instantiate<GrassHelper>("grass");
    }
    // These statics outlive the fixture. Clearing them here also covers a test that an ASSERT ends
    // early.
    ~Grass() override {
        ChunkHash::FixedValueMode = false;
        TerrainMeta::ColorSet.clear();
        TerrainMeta::TileSet.clear();
    }

    /// The one sprite name of the grass that the rules of the present island give the biome.
    std::string NameFor(Biome biome) const {
        // The tile is always {0, 0}, so the answer varies only with the biome, the rules and the
        // hash mode.
        const GrassHelper::Grass grass = GrassHelper::GetRandomGrass(biome, {0, 0}, _hash);
        return grass.Info ? grass.Info->SpriteNames.at(0) : "";
    }

    GrassHelper* _helper = nullptr;
    // Belongs to chunk {1, 2}; the helper draws all its chances for a tile from it.
    ChunkHash _hash{{1, 2}};
};

TEST_F(Grass, GrowsWithinTheDepthWindowUpToTheDensity) {
    _helper->Initailize();
    // Every hash value is a half.
    ChunkHash::FixedValueMode = true;
    // Both ends of the depth window count as inside. A hash value of 0.5 passes the Grassland
    // density of 0.5 but not the 0.49 of Desert, and Tundra has no rule at all.
    for (const auto [biome, depth, grows] : {std::tuple{Biome::Grassland, 0.15f, true},
                                             {Biome::Grassland, 0.1f, true},
                                             {Biome::Grassland, 0.2f, true},
                                             {Biome::Grassland, 0.2001f, false},
                                             {Biome::Grassland, 0.0999f, false},
                                             {Biome::Desert, 0.0f, false},
                                             {Biome::Tundra, 0.0f, false}})
        EXPECT_EQ(GrassHelper::HasRandomGrass(biome, depth, {3, 4}, _hash), grows) << int(biome) << " " << depth;

    // GetRandomGrass leaves the density aside: it names a grass for Desert although HasRandomGrass
    // has just refused one there.
    EXPECT_EQ(NameFor(Biome::Desert), "tuft") << "the later rules of a biome replace the earlier";
    // A biome without rules gives a null Info and a white tint, so callers must test Info before
    // using it.
    const GrassHelper::Grass none = GrassHelper::GetRandomGrass(Biome::Tundra, {3, 4}, _hash);
    EXPECT_EQ(none.Info, nullptr);
    EXPECT_EQ(none.Tint, Colors::White);
}

TEST_F(Grass, TakesTheKindOfEachSpriteFromItsCollection) {
    // The heath offers only the pool, so the kind does not depend on which sprite the hash picks.
    TerrainMeta::TileSet = "heath";
    _helper->Initailize();
    const GrassHelper::Grass puddle = GrassHelper::GetRandomGrass(Biome::Grassland, {0, 0}, _hash);
    ASSERT_TRUE(puddle.Info);
    EXPECT_EQ(puddle.Info->GetSpriteObjectType(), SpriteObjectType::Puddle);
    TerrainMeta::TileSet = "moor";
    // Changing the name alone does not change the rules in force; they are chosen again here.
    _helper->Initailize();
    const GrassHelper::Grass stray = GrassHelper::GetRandomGrass(Biome::Grassland, {0, 0}, _hash);
    ASSERT_TRUE(stray.Info);
    EXPECT_EQ(stray.Info->SpriteNames.at(0), "stray") << "the first set of the name";
    // A sprite without a collection is treated as grass and not refused.
    EXPECT_EQ(stray.Info->GetSpriteObjectType(), SpriteObjectType::Grass) << "no collection knows it";
}

TEST_F(Grass, TheColourSetChoosesTheRulesBeforeTheTileSet) {
    // A colour set that has rules wins even when the tile set has some too. An unknown or empty
    // one passes the choice to the tile set, and when neither is known the default rules apply,
    // which give the tuft.
    for (const auto [colorSet, tileSet, name] : {std::tuple{"moor", "heath", "stray"},
                                                 {"fen", "heath", "pool"},
                                                 {"", "heath", "pool"},
                                                 {"fen", "bog", "tuft"},
                                                 {"heath", "moor", "pool"}}) {
        TerrainMeta::ColorSet = colorSet;
        TerrainMeta::TileSet = tileSet;
        _helper->Initailize();
        // The default rules offer two sprites, so a fixed value is needed to name the one
        // expected.
        ChunkHash::FixedValueMode = true;
        EXPECT_EQ(NameFor(Biome::Grassland), name) << colorSet << " " << tileSet;
        ChunkHash::FixedValueMode = false;
    }
}

TEST_F(Grass, ATileAlwaysShowsTheSameGrassInATintNearTheBiomes) {
    _helper->Initailize();
    // A second hash of the same chunk, so equal results show that a tile's grass follows from
    // chunk and position, not from the object or from earlier draws.
    const ChunkHash again{{1, 2}};
    std::set<std::string> names;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const GrassHelper::Grass grass = GrassHelper::GetRandomGrass(Biome::Grassland, {x, y}, _hash);
            const GrassHelper::Grass same = GrassHelper::GetRandomGrass(Biome::Grassland, {x, y}, again);
            ASSERT_TRUE(grass.Info);
            EXPECT_EQ(grass.Info, same.Info);
            EXPECT_EQ(grass.Tint, same.Tint);
            // The rule gives three colour components, and the tint must still be opaque.
            EXPECT_EQ(grass.Tint.a, 1);
            // The base tint is a green; a twentieth of the hue either way keeps it from red and blue alike.
            EXPECT_GT(grass.Tint.g, grass.Tint.r);
            EXPECT_GT(grass.Tint.g, grass.Tint.b);
            names.insert(grass.Info->SpriteNames.at(0));
        }
    }
    // With 256 tiles to draw from, a choice that always fell on one sprite would show here.
    EXPECT_EQ(names.size(), 2) << "both sprites are chosen";

    // The random parts reach equally far up and down, so a value of a half is their middle and
    // adds nothing: the tint is exactly the rule's colour.
    ChunkHash::FixedValueMode = true;
    const Color base = GrassHelper::GetRandomGrass(Biome::Grassland, {5, 5}, _hash).Tint;
    EXPECT_NEAR(base.r, 0.4f, 1e-5f);
    EXPECT_NEAR(base.g, 0.6f, 1e-5f);
    EXPECT_NEAR(base.b, 0.2f, 1e-5f);
}

} // namespace
} // namespace Tarvish
