#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/factions/FactionSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/missions/FactionsMissionWidget.h"
#include "ui/screens/missions/MissionActionBar.h"
#include "ui/screens/missions/MissionFactionNode.h"
#include "ui/screens/missions/MissionGroup.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Faction::FactionType;

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

Messages::Mission Offer(std::string id, FactionType faction, bool started = false) {
    Messages::Mission mission{.Id = std::move(id), .RegionId = "1", .Faction = faction, .Subject = "subject"};
    if (started) mission.StartedAt = Now();
    return mission;
}

/// The mission screen's content for an island whose two factions give missions.
class MissionScreens : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        _before = GameManager::Region;
        auto region = std::make_shared<Region>(Shared::Region::Role::Rural);
        region->Id = "1";
        region->TemplateId = "ri10de_1";
        GameManager::Region = region;
        StartScreens({"missions/"});
        auto& system = *FactionSystem::Instance();
        system.OnFactions({._Factions = {{.Type = FactionType::ChlorophylForum, .Level = 1},
                                         {.Type = FactionType::ChamberOfPioneer, .Level = 0}}});
        // As the screen shows them once the radio station's recommendation has come.
        UIManager::FindScript<MissionGroup>()->SetChildrenActive(true);
        Content().GetNode()->SetActive(true);
        Frame::Step(0.05);
    }
    void TearDown() override { GameManager::Region = _before; }

    static FactionsMissionWidget& Content() { return UIManager::FindScript<MissionGroup>()->Content(); }
    /// Each shown at once, as the first after the screen opens.
    static void Missions(std::vector<Messages::Mission> missions, double availableAt = 0) {
        Content().CloseFactionNode();
        Messages::MissionInfos infos{.Missions = std::move(missions)};
        infos.MissionActivatesAt[FactionType::ChlorophylForum] = availableAt;
        infos.MissionActivatesAt[FactionType::ChamberOfPioneer] = 0;
        FactionSystem::Instance()->OnMissionInfos(infos, true);
        Frame::Step(0.05);
    }
    static int Buttons(const MissionActionBar& bar) {
        int shown = 0;
        for (Node* node = bar.GetNode()->FindDescendant("Buttons"); const Node* child : node->Children())
            shown += child->IsActiveSelf() && child->Get<SelectableButton>() != nullptr;
        return shown;
    }

private:
    std::shared_ptr<const Region> _before;
};

} // namespace

TEST_F(MissionScreens, TheBarOffersWhatTheSelectedFactionHas) {
    Missions({Offer("herbs", FactionType::ChlorophylForum)});
    EXPECT_EQ(Content().SelectedType(), FactionType::ChlorophylForum);
    EXPECT_EQ(Buttons(Content().ActionBar()), 2) << "start and swap";
    EXPECT_NE(Content().ActionBar().GetStartButton(), nullptr);

    Missions({Offer("herbs", FactionType::ChlorophylForum, true)});
    EXPECT_EQ(Buttons(Content().ActionBar()), 2) << "details and stop";
    EXPECT_EQ(Content().ActionBar().GetStartButton(), nullptr);

    Missions({}, Now() + 600);
    EXPECT_EQ(Buttons(Content().ActionBar()), 1) << "the next mission at once, for a price";

    // Cool-down over, no reason given: the forum (level 1) has no message; the union (level 0) is unknown.
    Missions({}, 0);
    EXPECT_EQ(Content().SelectedType(), FactionType::Invalid) << "no faction can be selected";
    EXPECT_EQ(Buttons(Content().ActionBar()), 0);
    EXPECT_TRUE(Content().FindNode(FactionType::ChamberOfPioneer)->IsDisabled());
}

TEST_F(MissionScreens, ANewMissionPlaysThroughTheNoiseOnceContentWasShown) {
    MissionFactionNode& node = *Content().FindNode(FactionType::ChlorophylForum);
    node.MissionWidgetOpened = false;
    node.Set(Offer("first", FactionType::ChlorophylForum));
    EXPECT_FALSE(node.IsNoiseRunning()) << "the first content after opening shows at once";
    node.Set(Offer("first", FactionType::ChlorophylForum));
    EXPECT_FALSE(node.IsNoiseRunning()) << "the same mission changes at once";
    node.Set(Offer("second", FactionType::ChlorophylForum));
    EXPECT_TRUE(node.IsNoiseRunning());
    for (int step = 0; step < 30; ++step) Frame::Step(1.0 / 30);
    EXPECT_FALSE(node.IsNoiseRunning());
    EXPECT_EQ(node.Mission().Id, "second");
    // The tests load no sound banks: the static's sound is all that is missing.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr(std::string(MissionFactionNode::NoiseSoundEffect)));
}

} // namespace Tarvish::Testing
