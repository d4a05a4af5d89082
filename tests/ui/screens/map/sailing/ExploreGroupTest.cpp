#include "ui/screens/map/sailing/ExploreGroup.h"
#include "core/text/L10N.h"
#include "data/islands/RegionTemplates.h"
#include "data/util/Loader.h"
#include "logic/explore/ExploreSystem.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Travel.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/ExploreNodes.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"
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
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
        StartScreens({"messagebox/", "map/sailing/", "alarms/"});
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

std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>()) texts.push_back(label->GetText());
    return texts;
}

// A sea area is chosen only when the player may sail it: below its level, or an outpost without a route, the player
// is told why and the world chart stays. Back from a chosen area returns to the world chart and keeps the screen;
// with nothing chosen it lets the screen close.
TEST_F(SailingScreen, ASeaAreaThePlayerCannotSailIsRefusedWithItsReasonAndBackLeavesAChosenOne) {
    using Shared::Region::Role;
    constexpr int Level = 30;
    Server->Push(Messages::Statistics{.Level = Level});
    Server->Deliver();
    const Yaml::RegionTemplate *above = nullptr, *open = nullptr, *outpost = nullptr;
    for (const auto& [id, area] : Yaml::RegionTemplateDict::All()) {
        if (area.Role == Role::Risky && area.AvailableLevel > Level && !above) above = &area;
        if (area.Role == Role::Risky && area.AvailableLevel > 0 && area.AvailableLevel <= Level && !open) open = &area;
        if (area.Role == Role::Outpost && area.AvailableLevel > 0 && area.AvailableLevel <= Level && !outpost)
            outpost = &area;
    }
    ASSERT_TRUE(above && open && outpost);
    OpenAtHarbour(RouteType::Normal);
    RoutesViewer& viewer = Screen->Viewer();
    EXPECT_TRUE(viewer.Back()) << "nothing chosen: the screen may close";
    EXPECT_FALSE(viewer.HasBack());

    const struct {
        const Yaml::RegionTemplate* Area;
        std::string Notice;
    } refusals[] = {
        {above, L10N::T::_("{0} 레벨부터 항해 가능한 해역입니다", above->AvailableLevel)},
        {outpost, L10N::T::_("갈 수 없는 곳입니다.")},
    };
    for (const auto& [area, notice] : refusals) {
        Screen->SelectUnstableArea(*area);
        RunFrames(2);
        EXPECT_FALSE(viewer.HasBack()) << area->Id;
        EXPECT_THAT(Notices(), Contains(notice)) << area->Id;
    }

    Screen->SelectUnstableArea(*open);
    EXPECT_EQ(viewer.SelectedTemplate(), open);
    EXPECT_FALSE(viewer.Back()) << "back to the world chart, the screen kept";
    EXPECT_FALSE(viewer.HasBack());
    EXPECT_TRUE(viewer.Back());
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
