#include "ui/screens/map/sailing/ExploreGroup.h"
#include "logic/explore/ExploreSystem.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Travel.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using RouteType = ExploreGroup::RouteType;

// The sailing screen's questions before it sends: a new unstable archipelago from level 30 resets the sea area's
// missions and is asked about, shared routes find none, and a voyage that the guide watches leaves two seconds after
// the guide hears of it.
class SailingScreen : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        StartScreens({"messagebox/", "map/sailing/"});
        Screen = UIManager::FindScript<ExploreGroup>();
        ASSERT_NE(Screen, nullptr);
    }

    void OpenAtHarbour(RouteType routeType) {
        Screen->Open("harbour", {3, 4}, routeType);
        Server->Deliver();
    }

    std::vector<std::string_view> Sent() {
        Server->Deliver();
        return Server->Unexpected();
    }

    static Messages::ArchipelagoRoute Unknown(int level) {
        return {.Level = level, .Biome = Shared::Region::Biome::TropicalForest, .UnstableFactor = 2};
    }

    MessageBox& Box() { return *UIManager::GetMessageBox(); }

    ExploreGroup* Screen = nullptr;
};

TEST_F(SailingScreen, ANewArchipelagoFromLevelThirtyIsAskedAboutAndNoneIsFoundOnSharedRoutes) {
    OpenAtHarbour(RouteType::Normal);
    Screen->RecommendArchipelago(Unknown(29));
    EXPECT_FALSE(Box().IsShow());
    const auto asked = Server->Expect<Messages::RecommendArchipelago>();
    EXPECT_EQ(asked.Level, 29);
    EXPECT_EQ(asked.UnstableFactor, 2);

    Screen->RecommendArchipelago(Unknown(30));
    EXPECT_TRUE(Box().IsShow());
    EXPECT_THAT(Sent(), Not(Contains("RecommendArchipelago"))) << "not before the player agrees";
    Box().ClickCancelButton();
    EXPECT_THAT(Sent(), Not(Contains("RecommendArchipelago")));
    Screen->RecommendArchipelago(Unknown(30));
    Box().ClickOkButton();
    EXPECT_EQ(Server->Expect<Messages::RecommendArchipelago>().Level, 30);

    OpenAtHarbour(RouteType::Shared);
    Screen->RecommendArchipelago(Unknown(20));
    EXPECT_FALSE(Box().IsShow());
    EXPECT_THAT(Sent(), Not(Contains("RecommendArchipelago")));
}

TEST_F(SailingScreen, AVoyageTheGuideWatchesIsToldAtOnceAndSentTwoSecondsLater) {
    OpenAtHarbour(RouteType::Normal);
    Screen->TravelRegion({.RegionId = "far"});
    ASSERT_TRUE(Box().IsShow()) << "a voyage without a price asks plainly";
    Box().ClickOkButton();
    EXPECT_EQ(Server->Expect<Messages::TravelByRegion>().RegionId, "far") << "nobody watching: at once";

    std::vector<std::string> told;
    Screen->TravelRequested.Add(this, [&](const Messages::Route& route) { told.push_back(route.RegionId); });
    Screen->TravelRegion({.RegionId = "near"});
    Box().ClickOkButton();
    EXPECT_THAT(told, ElementsAre("near"));
    RunFor(1.5);
    EXPECT_THAT(Sent(), Not(Contains("TravelByRegion")));
    RunFor(1);
    const auto sent = Server->Expect<Messages::TravelByRegion>();
    EXPECT_EQ(sent.RegionId, "near");
    EXPECT_EQ(sent.EntityId, "harbour");
    Screen->TravelRequested.RemoveAll(this);
}

// A page outside the sailing screen, the estate screen's recommended islands, draws its islands in their biome's
// colours before the sailing screen has ever been opened.
TEST_F(GameSession, AnIslandOutsideTheSailingScreenTakesItsBiomeColoursBeforeThatScreenIsOpened) {
    LogIn(ClusterMode::Online);
    StartScreens({"map/sailing/"});
    RoutesViewer::BiomeLayouts = {};
    auto& node = *MakeInterface(R"(<Node extends="ui/map/sailing/region_node"/>)")->Get<ExploreRegionNode>();
    node.SetUnknown();
    const Color drawn = node.GetNode()->Find("Island")->Get<UISprite>()->GetColor();
    EXPECT_EQ(drawn, RoutesViewer::BiomeLayouts.Get(Shared::Region::Biome::Invalid).Color);
    EXPECT_GT(drawn.a, 0) << "an island drawn unseen";
}

} // namespace
} // namespace Tarvish::Testing
