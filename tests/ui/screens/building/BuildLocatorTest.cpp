/*
 * Checks where a structure's footprint comes to stand on the tile grid, how its preview and the
 * grid are drawn, and which command text asks for it. The placement tests work on the one shared
 * BuildLocator: Placing puts it into building mode for a blueprint and an area, and resets it at
 * the end of its scope. The drawing tests need no locator; they collect quads in a GridGeometry
 * and check their number, colours and corners. The command test compares whole strings, so the
 * order of the parts and their spacing count.
 */
#include "ui/screens/building/BuildLocator.h"

#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "logic/building/Blueprint.h"
#include "ui/screens/building/GridArea.h"
#include "ui/screens/building/PreviewMaterial.h"
#include "ui/screens/building/RecipeBuildCheatWidget.h"
#include "world/terrain/BiomeSpriteInfo.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Shared::Etc::Rotation;
using State = BuildLocator::BuildGridState;

// The size is the one at no rotation. Every blueprint made here is an exterior one, so the tests
// differ only in size, turns and whether the size may vary.
std::unique_ptr<Building::Blueprint> MakeBlueprint(Point2 size, int rotatable, bool sizeVariable = false) {
    Yaml::ArtifactPrototype prototype;
    prototype.size = {size.x, size.y};
    prototype.rotatable_directions = rotatable;
    prototype.is_size_variable = sizeVariable;
    prototype.exterior = true;
    auto blueprint = std::make_unique<Building::Blueprint>("shed", Yaml::Blueprint{});
    blueprint->SetPrototypeInfo(7000, prototype);
    return blueprint;
}

// The locator is shared by the tests, so the reset sits in the destructor, where it also runs
// after a test that ends early.
struct Placing {
    BuildLocator* locator = BuildLocator::Instance().Get();

    void Start(const Building::Blueprint& blueprint, TileRect area) {
        auto arguments = BuildLocator::Arguments::MakeFrom(blueprint);
        // Set after MakeFrom, so that the test's own bounds are the ones that hold.
        arguments.Area = area;
        locator->SetArtifactBuildingMode(arguments);
    }
    // A test may already have reset the locator itself, so a second reset has to do no harm.
    ~Placing() { locator->ResetBuildingMode(); }
};

// Turning swaps the sides, so the origin has to move for the centre to stay. At 2 by 3 the centre
// is (0, 1) from the origin, which is tile (10, 11); at 3 by 2 it is (1, 0), so the origin becomes
// (9, 11). The area is far too wide to push here.
TEST(BuildLocator, TurningKeepsTheCentreTileUnlessTheAreaPushes) {
    Placing placing;
    const auto blueprint = MakeBlueprint({2, 3}, 4);
    placing.Start(*blueprint, {{0, 0}, {48, 48}});
    BuildLocator& locator = *placing.locator;
    locator.WorldTilePos = {10, 10};
    EXPECT_EQ(locator.GetCenterTile(), Point2(0, 1));
    locator.RotatePreview();
    EXPECT_EQ(locator.Rotation, Rotation::Quarter);
    EXPECT_TRUE(locator.IsPerpendicular());
    EXPECT_EQ(locator.GetCenterTile(), Point2(1, 0));
    EXPECT_EQ(locator.WorldTilePos, Point2(9, 11));

    const BuildSystem::GridResult result = locator.GetResult();
    EXPECT_EQ(result.Size, Point2(2, 3)) << "the size at no rotation";
    EXPECT_EQ(result.Rotation, Rotation::Quarter);
    // Only a structure of variable size reports storeys.
    EXPECT_EQ(result.Stories, std::nullopt);
    locator.ResetBuildingMode();
    EXPECT_FALSE(locator.IsPlacing());
}

TEST(BuildLocator, CyclesThroughTheRotationsItAllows) {
    // Turns lists the rotation expected after each successive call, beginning from none. Zero
    // directions count as four, two go back and forth between none and a quarter, and one stays
    // put.
    const struct {
        int Directions;
        std::vector<Rotation> Turns;
    } cases[] = {
        {4, {Rotation::Quarter, Rotation::Half, Rotation::ThreeQuarter, Rotation::None}},
        {0, {Rotation::Quarter, Rotation::Half, Rotation::ThreeQuarter, Rotation::None}},
        {2, {Rotation::Quarter, Rotation::None, Rotation::Quarter}},
        {1, {Rotation::None, Rotation::None}},
    };
    for (const auto& [directions, turns] : cases) {
        // Each case needs a fresh start: the row of two directions ends on a quarter turn, while
        // the next expects none.
        Placing placing;
        const auto blueprint = MakeBlueprint({1, 1}, directions);
        placing.Start(*blueprint, {{0, 0}, {48, 48}});
        for (const Rotation expected : turns) {
            placing.locator->RotatePreview();
            EXPECT_EQ(placing.locator->Rotation, expected) << directions << " directions";
        }
    }
}

// The area covers tiles 10 to 17 on both axes. The highest origin is start plus size minus
// footprint: 10 + 8 - 3 = 15 across and 10 + 8 - 1 = 17 up, so (16, 12) moves to (15, 12) and (4,
// 30) to (10, 17).
TEST(BuildLocator, KeepsTheFootprintInsideTheArea) {
    Placing placing;
    const auto wide = MakeBlueprint({3, 1}, 1, true);
    placing.Start(*wide, {{10, 10}, {8, 8}});
    BuildLocator& locator = *placing.locator;
    EXPECT_EQ(locator.ToIntoArea({16, 12}), Point2(15, 12)) << "a width of 3 two tiles from the far edge";
    EXPECT_EQ(locator.ToIntoArea({4, 30}), Point2(10, 17));
    EXPECT_EQ(locator.GetResult().Stories, 1) << "a size-variable structure has a storey";

    // Takes over the same locator as the first Placing, so the earlier placement is not used from
    // here on.
    Placing narrow;
    const auto huge = MakeBlueprint({12, 1}, 1);
    narrow.Start(*huge, {{10, 10}, {8, 8}});
    // The highest origin would be 10 + 8 - 12 = 6, below the lowest one of 10, so the low bound
    // has to win over the high one.
    EXPECT_EQ(narrow.locator->ToIntoArea({13, 12}), Point2(10, 12)) << "wider than the area: at its low edge";
}

// The choice is made for a renderer as a whole: one material with a queue from 2000 to 2100, both
// included, is enough to swap its entire list for the single preview material. A null entry
// neither counts nor stops the search.
TEST(BuildLocator, PicturesOnlyTheSolidPartsOfALookInThePreviewMaterial) {
    const auto queued = [](int queue) {
        auto material = Material::Create("Tarvish/Lit");
        material->SetQueue(queue);
        return material;
    };
    const auto preview = Material::Create("Tarvish/Lit");
    const struct {
        std::vector<std::shared_ptr<Material>> Materials;
        bool Replaced;
    } cases[] = {
        {{queued(2000)}, true},
        {{queued(2100)}, true},
        {{queued(2101)}, false},
        {{queued(1999)}, false},
        {{queued(3000), queued(2050)}, true},
        {{nullptr, queued(3000)}, false},
    };
    Node* model = Node::Create("Model");
    for (const auto& [materials, replaced] : cases) {
        auto* renderer = Node::Create("Part", model)->Add<MeshRenderer>();
        renderer->SetMaterials(materials);
    }
    // Its queue would qualify on a mesh, so only the kind of renderer can spare it. It is added
    // after the parts, which keeps each part's child index equal to its case index.
    auto* sprite = Node::Create("Sign", model)->Add<SpriteRenderer>();
    sprite->SetMaterials({queued(2000)});

    UsePreviewMaterial(*model, preview);
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& drawn = model->Child(static_cast<int>(index))->Get<MeshRenderer>()->Materials();
        if (cases[index].Replaced) {
            EXPECT_EQ(drawn, std::vector{preview}) << "case " << index;
        } else {
            EXPECT_EQ(drawn, cases[index].Materials) << "case " << index;
        }
    }
    EXPECT_NE(sprite->SharedMaterial(), preview) << "only mesh renderers take it";
    model->DestroyNow();
}

// The tile lies well within the 48 by 48 area, so it is not the bounds that refuse it.
TEST(BuildLocator, NothingStandsWhereThereIsNoLand) {
    Placing placing;
    const auto blueprint = MakeBlueprint({2, 2}, 1);
    placing.Start(*blueprint, {{0, 0}, {48, 48}});
    EXPECT_EQ(placing.locator->GetTileBuildState({3, 3}), State::Invalid);
    EXPECT_EQ(BuildLocator::CurrentGridMinState, State::Invalid);
    EXPECT_FALSE(BuildLocator::IsAreaInAndOut);
}

struct PaintedArea {
    GridGeometry geometry;
    RectGridArea area;

    PaintedArea(Point2 size, float alpha) {
        area.Size = size;
        // Returning true has the tile drawn in the colour written to the reference; false leaves
        // it out.
        area.TileColorFunc = [](Point2, Color& color) {
            color = {1, 0, 0, 1};
            return true;
        };
        area.Draw(geometry, alpha);
    }
};

TEST(GridArea, DrawsTilesLinesBetweenThemAndABorder) {
    EXPECT_EQ(PaintedArea({1, 1}, 1).geometry.QuadCount(), 1 + 4) << "one tile and its border, no lines";
    // Six tiles, two lines between the three columns, one line between the two rows and four
    // border sides make 13 quads.
    EXPECT_EQ(PaintedArea({3, 2}, 1).geometry.QuadCount(), 6 + 2 + 1 + 4);

    const PaintedArea faded({1, 1}, 0.5f);
    // Tiles go into the geometry before the border, so the first colour is a tile's and the last
    // the border's.
    EXPECT_FLOAT_EQ(faded.geometry.Colors.front().a, GridAreaBase::TileAlpha * 0.5f);
    EXPECT_FLOAT_EQ(faded.geometry.Colors.back().a, 0.5f) << "the border keeps its own alpha";
}

TEST(GridArea, FramesEachTileWithoutOverlapping) {
    GridGeometry geometry;
    SimpleTileEdgeArea edges;
    // The colour function refuses the second offset, so only one frame of four quads may come out.
    edges.Offsets = {{0, 0}, {2, 0}};
    edges.TileColorFunc = [](Point2 tile, Color& color) {
        color = {0, 1, 0, 1};
        return tile.x == 0;
    };
    edges.Draw(geometry, 1);
    ASSERT_EQ(geometry.QuadCount(), 4);
    float covered = 0;
    for (int quad = 0; quad < 4; ++quad) {
        // Corners 0 and 2 of a quad lie diagonally opposite, so their difference gives its width
        // and height.
        const Vector3 size = geometry.Positions[quad * 4 + 2] - geometry.Positions[quad * 4];
        covered += size.x * size.y;
    }
    // The frame is a band 15 wide inside a tile of 200, an area of 11100. Four full strips of 200
    // by 15 would come to 12000, counting each corner twice.
    EXPECT_FLOAT_EQ(covered, 200 * 200 - 170 * 170);
}

TEST(RecipeBuildCheat, SaysWhatToBuildWhereAsTheIslandsCommand) {
    auto house = MakeBlueprint({3, 2}, 1, true);
    RecipeBuildCheatWidget::CheatArguments arguments{.Blueprint = house.get(),
                                                     .Looks = {"wall:stone", "roof:leaf"},
                                                     .Size = {3, 2},
                                                     .Rotation = Rotation::Half,
                                                     .Tile = {12, -4}};
    EXPECT_EQ(RecipeBuildCheatWidget::MakeCommand(arguments),
              "immortal prop 7000 wall:stone roof:leaf rotation:2 position:12,-4 size:3,2 level:60");
    // The floor is written only once it is set, and then between the size and the level.
    arguments.Floor = 1;
    EXPECT_THAT(RecipeBuildCheatWidget::MakeCommand(arguments), testing::HasSubstr("size:3,2 floor:1 level:60"));

    BiomeSpriteInfo sprite;
    sprite.EntityType = 3057;
    const Building::Blueprint flower(sprite);
    EXPECT_EQ(flower.Id, "natural_3057");
    EXPECT_EQ(flower.SubCategory, "3050");
    // A natural thing takes another form: the tile with spaces, then the entity type, with no
    // rotation or size. The double space belongs to the expected text.
    EXPECT_EQ(RecipeBuildCheatWidget::MakeCommand({.Blueprint = &flower, .Tile = {5, 6}}), "natural  5 6 3057");
}

} // namespace
} // namespace Tarvish
