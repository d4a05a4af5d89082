/*
 * Checks what the item pictures, grade marks, count pips and the player portrait draw, by building
 * each from interface markup and reading back its geometry, colours and nodes. A test sets a
 * widget, lets frames run so that its mesh is made anew, and compares the result; QuadCenters runs
 * the frames and reads the quads in one call. Tests that look up prototypes or tags load the game
 * data first. The portrait test answers its player requests from a local web server and counts
 * them.
 */
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/items/ItemData.h"
#include "net/messages/shop/Rewards.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/BuildPostprocessPortrait.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/toolkit/widgets/UISpriteManager.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarvish::Testing {

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

// The mesh is read only after frames have run, since a change to a widget reaches its vertices
// there. Vertices come four to a quad, and the middle between corners 0 and 2, which lie opposite,
// is its centre: (-28, -28) and (28, 28) give (0, 0).
std::vector<Vector2> QuadCenters(const UIWidget& widget) {
    RunFrames();
    std::vector<Vector2> centers;
    for (std::size_t first = 0; first < widget.Geometry.Verts.size(); first += 4)
        centers.emplace_back((widget.Geometry.Verts[first] + widget.Geometry.Verts[first + 2]) / 2.f);
    return centers;
}

ItemIconTex& MakeIcon() {
    return *MakeInterface(R"(<Node extends="ui/effects/item_icon"/>)")->Get<ItemIconTex>();
}

TEST(ItemIconTex, DyesMasksAndTintsOtherPictures) {
    ItemIconTex& icon = MakeIcon();
    icon.SetAlpha(0.5f);
    icon.SetIcon("icon_item_hat_cap", "#FF0000", "", "#0000FF");
    // The shadow, then the icon, which lies where its visible part does in the whole picture.
    const std::vector<Vector2> centers = QuadCenters(icon);
    ASSERT_EQ(centers.size(), 2);
    EXPECT_EQ(centers[0] - centers[1], Vector2(2, -2));
    const Box2 visible = UISpriteManager::Instance()->TryGet("icon_item_hat_cap")->Data->VisiblePart();
    // The icon fills a box of 56 by 56 about the node's middle. A picture with clear margins has
    // only its visible part drawn there, so the quad's centre is that part's and need not be (0,
    // 0).
    const Vector2 center = Box2{{-28, -28}, {28, 28}}.Part(visible).Center();
    EXPECT_NEAR(centers[1].x, center.x, 0.001f);
    EXPECT_NEAR(centers[1].y, center.y, 0.001f);
    EXPECT_EQ(icon.Geometry.Cols.front(), (Color{0, 0, 0, 0.15f}));
    EXPECT_EQ(icon.Geometry.Cols.back(), Colors::White.WithAlpha(0.25f));
    EXPECT_EQ(icon.Geometry.ExtentionUvs.GetVector3Uvs(2), std::vector(8, Vector3(0.5f, 0, 0.5f)));

    icon.SetIcon(ItemIcon{"sparkle", "dot", {Red, Red, Red}});
    RunFrames();
    EXPECT_EQ(icon.Geometry.Cols.back(), Red.WithAlpha(0.25f));
    // The second picture is a child node of 24 by 24 in a corner of the 56 by 56 icon, one depth
    // above it so that the icon does not cover it.
    EXPECT_EQ(icon.GetNode()->Child(0)->Get<UIWidget>()->BoxIn(icon.GetNode()), (Box2{{4, -28}, {28, -4}}));
    EXPECT_EQ(icon.GetNode()->Child(0)->Get<UIWidget>()->GetDepth(), icon.GetDepth() + 1);

    icon.SetIcon("no_such", "no_such");
    EXPECT_FALSE(icon.IsEnabled());
    EXPECT_EQ(icon.GetNode()->ChildCount(), 0);
    EXPECT_EQ(ItemIconTex::MakeFromTableKey("", "#F00", "").Count(), 1);
}

// An icon that the atlas trimmed of its clear margins is fitted as the whole picture would be.
TEST(ItemIconTex, FitsATrimmedIconAsTheWholePicture) {
    // Padding and size add up to the whole picture: 12 + 24 + 4 = 40 in width and 0 + 32 + 8 = 40
    // in height. The visible part is thus 0.3 to 0.9 of the width and 0 to 0.8 of the height.
    AddPictures({{.Name = "whole_icon", .Width = 40, .Height = 40},
                 {.Name = "trimmed_icon", .Width = 24, .Height = 32, .Padding = {12, 0, 4, 8}}});
    const auto drawn = [](const char* name) {
        ItemIconTex& icon =
            *MakeInterface(R"(<Node size="80 56"><ItemIconTex fit="fit-inside"/></Node>)")->Get<ItemIconTex>();
        icon.SetIcon(name, ItemColor(Colors::White));
        RunFrames();
        // The last quad is the icon's own, after its shadow.
        const auto& verts = icon.Geometry.Verts;
        return Box2{Vector2(verts.at(verts.size() - 4)), Vector2(verts.at(verts.size() - 2))};
    };
    const Box2 whole = drawn("whole_icon");
    const Box2 trimmed = drawn("trimmed_icon");
    const Box2 expected = whole.Part({{12.f / 40, 0}, {36.f / 40, 32.f / 40}});
    for (const int axis : {0, 1}) {
        EXPECT_NEAR(std::min(trimmed.Min[axis], trimmed.Max[axis]), std::min(expected.Min[axis], expected.Max[axis]),
                    0.01f);
        EXPECT_NEAR(std::max(trimmed.Min[axis], trimmed.Max[axis]), std::max(expected.Min[axis], expected.Max[axis]),
                    0.01f);
    }
}

TEST(ItemIconTex, TakesColoursFromThePrototypeUnlessTheRewardHasSome) {
    Yaml::Util::Loader::Load();
    ItemIconTex& icon = MakeIcon();
    const auto firstDye = [&](const Messages::RewardItem& reward) {
        icon.SetIcon(reward);
        RunFrames();
        return icon.Geometry.ExtentionUvs.GetVector3Uvs(1).at(0);
    };
    const Vector3 picked = firstDye({.PrototypeId = "hat_cap", .Level = 1});
    EXPECT_EQ(firstDye({.PrototypeId = "hat_cap", .Level = 1, .ColorR = "0000FF"}), Vector3(Blue.r, Blue.g, Blue.b));
    EXPECT_EQ(firstDye({.PrototypeId = "hat_cap", .Level = 1}), picked);
    icon.SetIcon("no_such", 1);
    EXPECT_FALSE(icon.IsEnabled());
}

TEST(ItemIconTex, GlitchesInBurstsWhileItsItemIsUnstable) {
    ItemIconTex& icon = MakeIcon();
    const auto quadCounts = [&](bool unstable, int frames) {
        ItemData item;
        item.Icon = {"sparkle"};
        item.Unstable = unstable;
        icon.SetIcon(item);
        std::set<std::size_t> counts;
        for (int frame = 0; frame < frames; ++frame) counts.insert(QuadCenters(icon).size());
        return counts;
    };
    EXPECT_EQ(quadCounts(true, 15), (std::set<std::size_t>{2}));
    // The calm icon has 2 quads, a burst 21. The run of 15 rounds ends before a burst, while 90
    // are enough to see both; a count between the two would show up as a third entry.
    EXPECT_EQ(quadCounts(true, 90), (std::set<std::size_t>{2, 21}));
    EXPECT_EQ(quadCounts(false, 90), (std::set<std::size_t>{2}));
}

TEST(ItemMarks, GradesAndPipsAreLaidOutInRows) {
    Yaml::Util::Loader::Load();
    MakeInterface(R"(<Node><Node name="Grades" size="10"><ItemGradeViewer/></Node>
        <Node name="Pips" size="10"><ItemModifiedCountViewer sprite="dot" direction="Right" pivot-offset="0.5"/></Node></Node>)");
    auto& grades = Named<ItemGradeViewer>("Grades");
    ItemData item;
    item.SetTags({{"sharp"}, {"no_such"}, {"wood"}, {"heavy"}, {"sturdy"}});
    grades.Set(&item, 0.5f, true, 2);
    // Five tags give three marks, and the unknown one leaves no gap. Marks are 13 apart: the first
    // two stand at -6.5 and 6.5, the third alone in the middle of the next row.
    EXPECT_EQ(QuadCenters(grades), (std::vector<Vector2>{{-6.5f, 0}, {6.5f, 0}, {0, 13}}));
    EXPECT_EQ(grades.Geometry.Cols.front(), Color::FromRgb(0x13bc67));
    grades.Set(nullptr);
    EXPECT_TRUE(QuadCenters(grades).empty());

    auto& pips = Named<ItemModifiedCountViewer>("Pips");
    pips.Set(3);
    EXPECT_EQ(QuadCenters(pips), (std::vector<Vector2>{{-12, 0}, {0, 0}, {12, 0}}));
}

TEST(HelperPortrait, ShowsOnlyThePlayerAskedForLast) {
    WebServer gateway;
    for (const std::string id : {"ada", "bo"})
        gateway.Answer("/players/" + id, R"({"entity_id": ")" + id + R"(", "name": "x"})");
    GameManager::GatewayUrl = gateway.Url();
    auto& portrait = *MakeInterface(R"(<Node extends="ui/effects/helper_portrait"/>)")->Get<BuildPostprocessPortrait>();
    const UIWidget& face = Named<UIWidget>("Face");

    portrait.Set("ada");
    EXPECT_EQ(face.GetAlpha(), 0);
    ASSERT_TRUE(RunUntil([&] { return portrait.Player->Valid; }));
    // By now ada is known, so asking for bo and at once for ada again shows the face without a
    // wait, and an answer for bo that comes later must not replace it.
    portrait.Set("bo");
    portrait.Set("ada");
    EXPECT_EQ(face.GetAlpha(), 1);

    auto& other = *portrait.GetNode()->Clone(portrait.GetNode()->Parent())->Get<BuildPostprocessPortrait>();
    other.Set("bo");
    ASSERT_TRUE(RunUntil([&] { return other.Player->Valid; }));
    EXPECT_EQ(portrait.Player->EntityId, "ada");
    // Four calls of Set for two players make two requests, one for each: a player already asked
    // for is not asked for again.
    EXPECT_EQ(gateway.Requests().size(), 2u);
    GameManager::GatewayUrl.clear();
}

} // namespace

} // namespace Tarvish::Testing
