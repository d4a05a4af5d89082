/*
 * Checks how a player's portrait is described, drawn and packed into a shared picture, and how the
 * texts about a player are put together. The drawing tests pass a PortraitArgument through
 * PortraitBuilder::Set onto widgets and compare screenshots by their pixels. The atlas tests send
 * such arguments through PortraitAtlas::Show, which returns shared pointers to cells: a cell stays
 * taken as long as somebody holds one. The last two tests compare exact strings and need no
 * display.
 */
#include "actors/player/PlayerConnected.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitAtlas.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "net/Connections.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(Portrait, AnEmptyBackgroundComesFromTheEntityId) {
    Messages::PlayerDisplay display{.PortraitBg = 3, .PortraitBgColor = "FF0000"};
    EXPECT_EQ(PortraitBuilder::MakeArgument(display, "ann", true).Background, 3);
    // With -1 the colour follows from the id and no longer from PortraitBgColor: one display gives
    // two ids different colours, and one id the same colour each time.
    display.PortraitBg = -1;
    const auto colorOf = [&](const char* id) { return PortraitBuilder::MakeArgument(display, id, true).BgColor; };
    EXPECT_EQ(colorOf("ann"), colorOf("ann"));
    EXPECT_NE(colorOf("ann"), colorOf("bob"));
}

TEST(Portrait, AMaterialChangesOnlyWhenItsArgumentDoes) {
    PortraitArgument argument{.Type = 99};
    const auto material = PortraitBuilder::CreateMaterial(argument);
    EXPECT_EQ(material->GetColor("_SkinColor"),
              Material::Load("characters/materials/portrait")->GetColor("_SkinColor"));
    // Going from type 99 to the last index is reported as no change, so a type past the end has to
    // be taken as the last one before the arguments are compared.
    argument.Type = PortraitBuilder::Instance()->GetPortraitCount(false) - 1;
    EXPECT_FALSE(PortraitBuilder::RefreshPortraitMaterial(*material, argument));
    argument.Emotion = PortraitEmotion::Smile;
    EXPECT_TRUE(PortraitBuilder::RefreshPortraitMaterial(*material, argument));
}

TEST(Portrait, EveryFaceIsDrawnAndTakesItsColours) {
    Testing::Display display;
    std::string widgets;
    // Lays out four rows of six. Index 7, for example, is column 1 of row 1 and lands at x = 190 -
    // 475 = -285, y = 264 - 176 = 88.
    for (int index = 0; index < 24; ++index)
        widgets += Concat(R"(<Node size="170 170" position=")", index % 6 * 190 - 475, " ", 264 - index / 6 * 176,
                          R"( 0"><UITexture/></Node>)");
    const auto portraits = Testing::MakeInterface("<Node>" + widgets + "</Node>")->GetAllInChildren<UITexture>();
    // The first widget gets a preset here and a face in the loop below, so a face also has to
    // replace a preset.
    PortraitBuilder::Set({.Preset = "icon_question"}, *portraits[0]);
    for (int index = 0; index < 24; ++index) {
        auto argument = PortraitBuilder::MakeRandomArgument(index / 6 % 2 == 0, index);
        argument.Type = index % 6;
        // The first two rows keep emotion 0. Below them 1 and 2 take turns: index 12 gets 1, index
        // 13 gets 2.
        argument.Emotion = static_cast<PortraitEmotion>(index < 12 ? 0 : 1 + index % 2);
        argument.Background = -1;
        PortraitBuilder::FillEmptyBackground(Concat(index), argument.Background, argument.BgColor);
        PortraitBuilder::Set(argument, *portraits[index]);
    }
    constexpr Color Magenta{0.9f, 0, 0.9f};
    // The faces may hold some magenta of their own, so this count is the baseline and only the
    // increase after the dyeing is judged.
    const int before = Testing::CountPixels(display.Shoot("portraits"), Magenta, 0.2f);

    auto dyed = PortraitBuilder::MakeRandomArgument(true, 0);
    dyed.Hair = {1, 0, 1};
    PortraitBuilder::Set(dyed, *portraits[0]);
    EXPECT_GT(Testing::CountPixels(display.Shoot(), Magenta, 0.2f), before + 500);
}

/// A face cut round, as a speech bubble shows it, different for each key.
PortraitArgument BubbleFace(int key) {
    PortraitArgument argument = PortraitBuilder::MakeRandomArgument(key % 2 == 0, key);
    argument.Mask = Texture::Load("Texture/Portrait/round_mask");
    // Key 1 gives 0x213243. From key 64 on the blue part carries into the green, but the sums stay
    // distinct, so no two of the keys used here share a colour.
    argument.BgColor = Color::FromRgb(0x203040 + key * 0x010203);
    return argument;
}

// The speech bubbles compose their faces into one shared picture: a face from it looks as the face's own material
// draws it there, and the faces of a row of widgets draw in one draw rather than one each.
TEST(PortraitAtlas, AFaceFromItLooksAsItsOwnMaterialDrawsItInOneDrawForAll) {
    Testing::Display display;
    std::string widgets;
    for (int index = 0; index < 8; ++index)
        widgets += Concat(R"(<Node size="40" position=")", index * 60 - 400, R"( 0 0"><UITexture/></Node>)");
    Node* root = Testing::MakeInterface("<Node>" + widgets + "</Node>");
    const auto faces = root->GetAllInChildren<UITexture>();
    for (int index = 0; index < 8; ++index) PortraitBuilder::Set(BubbleFace(index), *faces[index]);
    // This picture has to be taken before the atlas is used, because Show switches the widgets
    // over to the shared picture.
    const Image drawn = display.Shoot();
    const UIPanel& panel = *faces[0]->Panel();
    EXPECT_GE(panel.DrawCalls().size(), 8u);

    PortraitAtlas atlas;
    // Holding the cells keeps them from being taken again before the second picture is shot.
    std::vector<std::shared_ptr<const PortraitAtlas::Cell>> cells;
    for (int index = 0; index < 8; ++index) cells.push_back(atlas.Show(BubbleFace(index), 40, *faces[index]));
    ASSERT_TRUE(cells.back());
    const Image composed = display.Shoot("portrait_atlas");
    EXPECT_EQ(panel.DrawCalls().size(), 1u);
    // Each face is read from its cell pixel for pixel, its colour and alpha kept to eight bits on the way.
    const Color background = drawn.Pixel(10, 10);
    int shown = 0, differing = 0;
    // The row is 7 * 60 + 40 = 460 wide and 40 high, so this window of 500 by 40 takes in all
    // eight faces with a little room at the sides.
    for (int y = 340; y < 380; ++y) {
        for (int x = 200; x < 700; ++x) {
            shown += !Testing::IsNear(drawn.Pixel(x, y), background, 0.05f);
            differing += !Testing::IsNear(composed.Pixel(x, y), drawn.Pixel(x, y), 1.5f / 255);
        }
    }
    // Two blank pictures would not differ either, so enough face has to be visible: 8,533 of the
    // 12,800 pixels in the eight squares. A full circle would cover about 78 percent of its
    // square.
    EXPECT_GT(shown, 8 * 40 * 40 * 2 / 3);
    EXPECT_EQ(differing, 0);
}

// A face shown twice takes one cell, the cells of faces that nobody shows any more are taken again, and a face that
// the picture cannot take is left for its own material to draw.
TEST(PortraitAtlas, FacesShareCellsUntilNobodyShowsThem) {
    Testing::Display display;
    const auto face = Testing::MakeInterface(R"(<Node size="40"><UITexture/></Node>)")->Get<UITexture>();
    PortraitAtlas atlas;
    const auto first = atlas.Show(BubbleFace(0), 40, *face);
    ASSERT_TRUE(first);
    EXPECT_EQ(atlas.Show(BubbleFace(0), 40, *face), first);
    // The cell of size 48 is not kept, so it is free again after this statement. The loop below
    // needs that, since it fills the picture to its last cell.
    EXPECT_NE(atlas.Show(BubbleFace(0), 48, *face), first) << "a face composed at another size";
    EXPECT_EQ(face->GetMainTexture(), atlas.Picture());

    std::vector<std::shared_ptr<const PortraitAtlas::Cell>> held{first};
    // Together with the first cell this makes CellsAcross squared. Key 100 must stay outside the
    // loop to count as a new face later, so CellsAcross can be at most 10.
    for (int key = 1; key < PortraitAtlas::CellsAcross * PortraitAtlas::CellsAcross; ++key)
        held.push_back(atlas.Show(BubbleFace(key), 40, *face));
    EXPECT_TRUE(held.back());
    EXPECT_FALSE(atlas.Show(BubbleFace(100), 40, *face)) << "the picture is full";
    EXPECT_FALSE(atlas.Show(BubbleFace(1), PortraitAtlas::CellSize, *face)) << "too large for a cell";
    EXPECT_FALSE(atlas.Show({.Preset = "icon_question"}, 40, *face));

    // The index is read before the release, because the vector holds the only pointer to this cell
    // and clearing it gives the cell up.
    const int freed = held[5]->Index;
    held[5] = nullptr;
    const auto taken = atlas.Show(BubbleFace(100), 40, *face);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Index, freed);
}

TEST(PlayerInfo, ReadsAReplyAndWritesItsTexts) {
    PlayerInfo info;
    info.Set(Json::Parse<PlayerInfoJson>(R"({"name": "Ann", "freq": 7, "clan": {"clan_id": "c"},
        "region": {"name": "Isle"}, "display": {"DefaultBody": "Models/PC/Female/x", "Portrait": 2}})"));
    EXPECT_TRUE(info.HasClan());
    // The only mention of a sex in the reply is in the path of the default body.
    EXPECT_FALSE(info.GetPortraitArgument().Male);
    // The size tag goes around the number alone here, while GetNameFreq puts the unit inside it
    // too.
    EXPECT_EQ(info.GetFreq(20), "[size=20]#0007[/size] kHz");
    EXPECT_EQ(info.GetNameFreq(12, "AABBCC"), "Ann[AABBCC][size=12] #0007 kHz[/size][-]");
    EXPECT_EQ(info.GetFreq(), "#0007 kHz");
    EXPECT_EQ(info.GetNameFreq(12), "Ann[size=12] #0007 kHz[/size]");
    EXPECT_EQ(PlayerInfo::ToFreq(12345), "#12345 kHz") << "four digits at least";
    // A local server's character has no frequency: its name stands alone.
    info.Freq = 0;
    EXPECT_EQ(info.GetFreq(20), "");
    EXPECT_EQ(info.GetNameFreq(12, "AABBCC"), "Ann");

    // An empty reply resets the display, which makes the portrait male again, but leaves the
    // region's name as it was.
    info.Set({});
    EXPECT_TRUE(info.GetPortraitArgument().Male);
    EXPECT_EQ(info.RegionName(), "Isle");
}

TEST(PlayerConnected, SaysHowLongAgoForThirtyDays) {
    const double limit = Connections::Frontend().GetPredictedServerTime() - 30 * 86400;
    // The second field wins over the time: the same moment without it is already too long ago to
    // be counted.
    EXPECT_EQ((PlayerConnected{limit - 1, true}).GetConnectedString(), L10N::T::_("<em>접속 중</em>"));
    EXPECT_EQ(PlayerConnected{limit - 1}.GetConnectedString(), L10N::T::_("오래 전"));
    EXPECT_EQ(PlayerConnected{limit}.GetConnectedString(),
              L10N::T::_("{0} 전", TimedeltaFormatter::Format(30 * 86400, 2, "min")))
        << "thirty days to the second are still counted";
    EXPECT_EQ(PlayerConnected{limit + 60}.GetConnectedString(),
              L10N::T::_("{0} 전", TimedeltaFormatter::Format(30 * 86400 - 60, 2, "min")));
    EXPECT_EQ(PlayerConnected().GetConnectedString(), "");
}

} // namespace
} // namespace Tarvish
