#include "actors/player/PlayerConnected.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "net/Connections.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(Portrait, AnEmptyBackgroundComesFromTheEntityId) {
    Messages::PlayerDisplay display{.PortraitBg = 3, .PortraitBgColor = "FF0000"};
    EXPECT_EQ(PortraitBuilder::MakeArgument(display, "ann", true).Background, 3);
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
    argument.Type = PortraitBuilder::Instance()->GetPortraitCount(false) - 1;
    EXPECT_FALSE(PortraitBuilder::RefreshPortraitMaterial(*material, argument));
    argument.Emotion = PortraitEmotion::Smile;
    EXPECT_TRUE(PortraitBuilder::RefreshPortraitMaterial(*material, argument));
}

TEST(Portrait, EveryFaceIsDrawnAndTakesItsColours) {
    Testing::Display display;
    std::string widgets;
    for (int index = 0; index < 24; ++index)
        widgets += Concat(R"(<Node size="170 170" position=")", index % 6 * 190 - 475, " ", 264 - index / 6 * 176,
                          R"( 0"><UITexture/></Node>)");
    const auto portraits = Testing::MakeInterface("<Node>" + widgets + "</Node>")->GetAllInChildren<UITexture>();
    PortraitBuilder::Set({.Preset = "icon_question"}, *portraits[0]);
    for (int index = 0; index < 24; ++index) {
        auto argument = PortraitBuilder::MakeRandomArgument(index / 6 % 2 == 0, index);
        argument.Type = index % 6;
        argument.Emotion = static_cast<PortraitEmotion>(index < 12 ? 0 : 1 + index % 2);
        argument.Background = -1;
        PortraitBuilder::FillEmptyBackground(Concat(index), argument.Background, argument.BgColor);
        PortraitBuilder::Set(argument, *portraits[index]);
    }
    constexpr Color Magenta{0.9f, 0, 0.9f};
    const int before = Testing::CountPixels(display.Shoot("portraits"), Magenta, 0.2f);

    auto dyed = PortraitBuilder::MakeRandomArgument(true, 0);
    dyed.Hair = {1, 0, 1};
    PortraitBuilder::Set(dyed, *portraits[0]);
    EXPECT_GT(Testing::CountPixels(display.Shoot(), Magenta, 0.2f), before + 500);
}

TEST(PlayerInfo, ReadsAReplyAndWritesItsTexts) {
    PlayerInfo info;
    info.Set(Json::Parse<PlayerInfoJson>(R"({"name": "Ann", "freq": 7, "clan": {"clan_id": "c"},
        "region": {"name": "Isle"}, "display": {"DefaultBody": "Models/PC/Female/x", "Portrait": 2}})"));
    EXPECT_TRUE(info.HasClan());
    EXPECT_FALSE(info.GetPortraitArgument().Male);
    EXPECT_EQ(info.GetFreq(20), "[size=20]#0007[/size] kHz");
    EXPECT_EQ(info.GetNameFreq(12, "AABBCC"), "Ann[AABBCC][size=12] #0007 kHz[/size][-]");
    // A local server's character has no frequency: its name stands alone.
    info.Freq = 0;
    EXPECT_EQ(info.GetFreq(20), "");
    EXPECT_EQ(info.GetNameFreq(12, "AABBCC"), "Ann");

    info.Set({});
    EXPECT_TRUE(info.GetPortraitArgument().Male);
    EXPECT_EQ(info.RegionName(), "Isle");
}

TEST(PlayerConnected, SaysHowLongAgoForThirtyDays) {
    const double limit = Connections::Frontend().GetPredictedServerTime() - 30 * 86400;
    EXPECT_EQ((PlayerConnected{limit - 1, true}).GetConnectedString(), L10N::T::_("<em>접속 중</em>"));
    EXPECT_EQ(PlayerConnected{limit - 1}.GetConnectedString(), L10N::T::_("오래 전"));
    EXPECT_EQ(PlayerConnected{limit + 60}.GetConnectedString(),
              L10N::T::_("{0} 전", TimedeltaFormatter::Format(30 * 86400 - 60, 2, "min")));
    EXPECT_EQ(PlayerConnected().GetConnectedString(), "");
}

} // namespace
} // namespace Tarvish
