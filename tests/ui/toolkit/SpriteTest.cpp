/*
 * Checks the geometry and the texture coordinates that sprites produce, how sprite names are
 * looked up, how atlases load, and how a border length turns into an angle. Sprites are built from
 * markup over small pictures registered for the test. Their quads are then reduced to a count, a
 * summed area or a bounding box, which can be compared with figures worked out by hand. The case
 * of trimmed pictures uses no fixed figures: it draws an untrimmed picture with the same settings
 * and derives the expected place from that.
 */
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/tweens/RotateColor.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

namespace Tarvish::Testing {
namespace {

// Adds up the quads, four vertices each, taking half the cross product of the two diagonals. This
// also holds for the slanted quads of a radial fill, provided the corners go round in order. For
// 100 by 50 the diagonals (100, 50) and (100, -50) give 10000 / 2 = 5000. Overlapping quads count
// twice, so overlap shows up as too large a sum.
float AreaOf(const UIGeometry& geometry) {
    float area = 0;
    for (std::size_t first = 0; first < geometry.Verts.size(); first += 4) {
        const auto corner = [&](std::size_t index) { return geometry.Verts[first + index]; };
        area += glm::length(glm::cross(corner(2) - corner(0), corner(3) - corner(1))) / 2;
    }
    return area;
}

// The picture is 20 by 20 with a border of 5.
UISprite& MakeSprite(std::string_view size, std::string_view fields) {
    UISpriteManager& sprites = *UISpriteManager::Instance();
    // The sample atlas borrows the texture of the one that holds "white", so that sprite has to be
    // available before this runs.
    sprites.AddAtlas(std::make_shared<SpriteAtlas>(
        SpriteAtlas{.Sprites = {{.Name = "sample", .Width = 20, .Height = 20, .Border = {5, 5, 5, 5}}},
                    .Texture = sprites.TryGet("white")->Atlas->Texture}));
    return *MakeInterface("<Node size=\"" + std::string(size) + R"("><UISprite sprite="sample" )" +
                          std::string(fields) + "/></Node>")
                ->Get<UISprite>();
}

TEST(Sprite, EachTypeCoversItsShareWithItsQuads) {
    // Fields, number of quads and covered area for a widget of 100 by 50. A bordered sprite has 9
    // quads, or 8 without its centre of 90 by 40. Tiles of 20 need 5 columns and 3 rows, the last
    // one cut. In the advanced case the 10 by 10 inner picture fills the centre with 9 * 4 tiles,
    // and 5 border pieces remain without the left ones. A fill that runs full circle uses a quad
    // for each quarter it touches: 0.625 is two and a half quarters, so 3.
    const std::tuple<const char*, int, float> cases[]{
        {R"(type="simple")", 1, 5000},
        {"", 9, 5000},
        {R"(center-type="invisible")", 8, 5000 - 90 * 40},
        {R"(type="tiled")", 5 * 3, 5000},
        {R"(type="tiled" rotate="radial90")", 3 * 5, 5000},
        {R"(type="advanced" center-type="tiled" left-type="invisible")", 9 * 4 + 5, 95 * 50},
        {R"(tile="true 50 50")", 18, 5000},
        {R"(type="simple" fit="fit-inside")", 1, 2500},
        {R"(type="filled" fill-direction="horizontal" fill-amount="0.3")", 1, 1500},
        {R"(type="filled" fill-direction="radial90" fill-amount="0.5")", 1, 2500},
        {R"(type="filled" fill-direction="radial180" fill-amount="0.75")", 2, 3750},
        {R"(type="filled" fill-amount="0.625")", 3, 3125},
        {R"(type="filled" fill-amount="0.625" invert="true")", 3, 3125},
        {R"(type="filled" fill-amount="0")", 0, 0},
    };
    for (const auto& [fields, quads, area] : cases) {
        const UISprite& sprite = MakeSprite("100 50", fields);
        EXPECT_EQ(sprite.Geometry.VertexCount(), quads * 4) << fields;
        EXPECT_NEAR(AreaOf(sprite.Geometry), area, 1) << fields;
    }
    // The upper and lower borders together want 10 units but only 4 are there, so they have to
    // shrink.
    EXPECT_NEAR(AreaOf(MakeSprite("100 4", "").Geometry), 400, 1) << "borders that do not fit never overlap";
}

TEST(Sprite, FittingOutsideCropsThePicture) {
    const UISprite& sprite = MakeSprite("100 50", R"(type="simple" fit="fit-outside")");
    const Box2 whole = sprite.UvOf(*sprite.GetAtlasSprite());
    EXPECT_NEAR(AreaOf(sprite.Geometry), 5000, 1);
    // To cover 100 by 50 the square picture is scaled to 100 by 100. Half its height is then
    // visible, and the crop is centred.
    EXPECT_NEAR(sprite.DrawingUVs().Size().y / whole.Size().y, 0.5f, 0.001f);
    EXPECT_NEAR(sprite.DrawingUVs().Center().y, whole.Center().y, 0.0001f);
}

// Needs at least one point: at(0) throws on an empty list, so a sprite that drew nothing fails
// here instead of passing with empty bounds.
Box2 BoundsOf(const std::vector<Vector3>& points) {
    Box2 bounds{Vector2(points.at(0)), Vector2(points.at(0))};
    for (const Vector3& point : points)
        bounds = {glm::min(bounds.Min, Vector2(point)), glm::max(bounds.Max, Vector2(point))};
    return bounds;
}

// A picture of 40 by 20 whose clear margins the atlas has cut off: 4 at the left, 6 at the foot, 6 at the right and 4
// at the top. It must be drawn where its visible part lies in the whole picture, however the widget fits it.
TEST(Sprite, APictureTrimmedOfItsMarginsIsDrawnWhereItLiesInTheWhole) {
    AddPictures({{.Name = "whole", .Width = 40, .Height = 20},
                 {.Name = "trimmed", .Width = 30, .Height = 10, .Padding = {4, 6, 6, 4}}});
    // The visible part as fractions of the whole picture: 4 to 34 of 40 across and 6 to 16 of 20
    // upwards.
    const Box2 visible{{4.f / 40, 6.f / 20}, {34.f / 40, 16.f / 20}};
    for (const char* fields : {"", R"(fit="fit-inside")", R"(fit="fit-outside")", R"(fit="fit-vertically")",
                               R"(fit="fit-inside" pivot="bottom-left")", R"(flip="horizontally")"}) {
        const auto make = [&](const char* name) -> const UISprite& {
            return *MakeInterface(Concat(R"(<Node size="100"><UISprite sprite=")", name, R"(" )", fields, "/></Node>"))
                        ->Get<UISprite>();
        };
        const UISprite& whole = make("whole");
        const UISprite& trimmed = make("trimmed");
        // The whole picture as drawn, before what sticks out of the widget is cut off.
        Box2 drawn = BoundsOf(whole.Geometry.Verts);
        const Box2 uvs = whole.DrawingUVs();
        const Box2 full = whole.UvOf(*whole.GetAtlasSprite());
        // The share of the picture that was drawn, in fractions. The next step uses it to extend
        // the drawn box to the full picture. With fit-outside, 40 by 20 on a widget of 100 becomes
        // 200 by 100 and 0.25 to 0.75 of its width shows, so the box from -50 to 50 grows to -100
        // to 100.
        const Box2 shown{(uvs.Min - full.Min) / full.Size(), (uvs.Max - full.Min) / full.Size()};
        drawn = {drawn.Min - shown.Min * drawn.Size() / shown.Size(),
                 drawn.Max + (Vector2(1) - shown.Max) * drawn.Size() / shown.Size()};
        Box2 part = visible;
        // Flipping mirrors the margins as well: 0.1 to 0.85 across becomes 0.15 to 0.9.
        if (std::string_view(fields).find("flip") != std::string_view::npos)
            part = {{1 - visible.Max.x, visible.Min.y}, {1 - visible.Min.x, visible.Max.y}};
        const Box2 expected = drawn.Part(part);
        const Box2 box = whole.LocalBox();
        // Whatever sticks out of the widget is cut off. With fit-outside the visible part would
        // span -80 to 70 across, and -50 to 50 of it remains.
        const Box2 kept{glm::max(expected.Min, box.Min), glm::min(expected.Max, box.Max)};
        const Box2 bounds = BoundsOf(trimmed.Geometry.Verts);
        for (const int axis : {0, 1}) {
            EXPECT_NEAR(bounds.Min[axis], kept.Min[axis], 0.01f) << fields << " axis " << axis;
            EXPECT_NEAR(bounds.Max[axis], kept.Max[axis], 0.01f) << fields << " axis " << axis;
            // What was cut off the widget's edge is cut off the picture too.
            const Box2 trimmedUvs = trimmed.DrawingUVs();
            const Box2 trimmedFull = trimmed.UvOf(*trimmed.GetAtlasSprite());
            // The texture has to be cropped by the same share as the quad, or the picture would be
            // squeezed. In the fit-outside case that is 100 of 150 across.
            EXPECT_NEAR(std::abs(trimmedUvs.Size()[axis] / trimmedFull.Size()[axis]),
                        kept.Size()[axis] / expected.Size()[axis], 0.001f)
                << fields << " axis " << axis;
        }
    }
}

TEST(Sprite, IgnoresAChangeOfFillThatCannotBeSeen) {
    UISprite& sprite = MakeSprite("100", R"(type="filled" fill-direction="horizontal" fill-amount="0.3")");
    // The order matters, as each amount is compared with the one kept before it. From 0.3, a
    // change to 0.305 is dropped and 0.32 is taken. The 7 is clamped to 1 and taken although 0.999
    // is very close, so a fill can still become complete.
    for (const auto& [asked, kept] : {std::pair{0.305f, 0.3f}, {0.32f, 0.32f}, {0.999f, 0.999f}, {7.f, 1.f}}) {
        sprite.SetFillAmount(asked);
        EXPECT_EQ(sprite.GetFillAmount(), kept);
    }
}

TEST(Sprite, ANameThatNoAtlasHoldsShowsAPresetOrTheFallback) {
    // A preset is a small tree of nodes stored under the sprite's name. It is added as a child and
    // stretched to the size of the sprite that asked for it.
    WriteContent("PresetSprites/badge.xml", R"(<Node><UISprite sprite="white"/></Node>)");
    UISprite& sprite = MakeSprite("100 50", "");
    sprite.SetSpriteName("badge");
    const Node* copy = sprite.GetNode()->Clone(sprite.GetNode()->Parent());
    EXPECT_EQ(sprite.GetNode()->Child(0)->Get<UIWidget>()->GetSize(), Vector2(100, 50));
    // The clone must hold one preset, not the copied child plus a second one made for the copy.
    EXPECT_EQ(copy->ChildCount(), 1);

    // Taking the fallback also removes the preset's child left from the name before.
    sprite.SetSprite("no_such", "white");
    EXPECT_EQ(sprite.GetSpriteName(), "white");
    EXPECT_EQ(sprite.GetNode()->ChildCount(), 0);
    // A name that leads out of the preset folder must not load the file it points to: no child
    // appears and nothing is drawn.
    sprite.SetSpriteName("../ui/samples/toolkit");
    RunFrames();
    EXPECT_EQ(sprite.GetNode()->ChildCount(), 0);
    EXPECT_FALSE(sprite.HasVertices());
}

TEST(SpriteManager, FinishesLoadingWhenItSkipsTheLastAtlas) {
    UISpriteManager sprites;
    // The only atlas in the list is one that gets skipped, so loading has to finish even though no
    // atlas ever reports in.
    sprites.AssetAtlases = {"ui/atlases/Keys_pc_atlas.json"};
    sprites.Load();
    EXPECT_EQ(sprites.LoadingStatus, UISpriteManager::Status::Ready);
    // An atlas that cannot be found ends the loading as Failed, with an error reported, instead of
    // leaving it pending.
    sprites.AssetAtlases.push_back("ui/atlases/lost.json");
    sprites.Load();
    EXPECT_EQ(sprites.LoadingStatus, UISpriteManager::Status::Failed);
    EXPECT_NE(TakeErrors(), "");
}

TEST(RotateColor, MeasuresClockwiseFromTheTopLeftCorner) {
    // Lengths run along the border of a box 100 by 50, 300 round in all. 50 is the middle of the
    // top (90 degrees), 125 = 100 + 25 the middle of the right side (0), and 200 the middle of the
    // bottom (-90). -25 goes backwards to the middle of the left side, and 350 wraps round to 50.
    // DeltaAngle makes 180 and -180 count as equal.
    for (const auto& [length, degrees] :
         {std::pair{50.f, 90.f}, {125.f, 0.f}, {200.f, -90.f}, {-25.f, 180.f}, {350.f, 90.f}})
        EXPECT_NEAR(DeltaAngle(glm::degrees(RotateColor::SideToRadian(100, 50, length)), degrees), 0, 0.01f) << length;
}

} // namespace
} // namespace Tarvish::Testing
