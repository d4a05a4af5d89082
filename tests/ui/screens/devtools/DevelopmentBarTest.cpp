// The developer bar upright, over a full screen and over the island.
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/progression/quests/QuestSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/devtools/DevelopmentGroup.h"
#include "ui/screens/quests/QuestGroup.h"
#include "ui/screens/quests/QuestMainWidget.h"
#include "ui/screens/quests/QuestNodeWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

// Time is counted in whole steps of 0.1, so Pass(0.2) runs two frames and Pass(0.5) five; a
// remainder shorter than a step still costs a full one.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.1) Frame::Step(0.1);
}

// The platform and the resolution outlive a single test, so SetUp puts an upright Android phone in
// place before the game and its screens start, and TearDown puts both back for whatever test runs
// next.
class UprightDevelopmentBar : public testing::Test {
protected:
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Screen::SetResolution(720, 1280);
        Yaml::Util::Loader::Load();
        GameManager::Instance();
        Frame::Step(0.1);
        StartScreens({"quests/", "devtools/DevelopmentGroup", "menu/PortraitBottomMenuGroup"});
        DevelopmentGroup::HideDebugUi(false);
        Pass(0.2);
    }
    void TearDown() override {
        Platform::Install(nullptr);
        Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    }

    const UIWidget& Whole() const { return *UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen); }
    // Everything is measured in the space of the full-screen anchor. The bar, the title and the
    // cards hang under different parents, so their bounds could not be compared otherwise.
    Bounds BoundsOf(const Node& node) const { return node.Get<UIWidget>()->CalculateBounds(Whole().GetNode()); }
};

// Over a full screen the bar stands in its title bar, beside the close button and clear of the title's text, and so
// off the tabs and the first card under it; with the screen closed it goes back to its place over the island.
TEST_F(UprightDevelopmentBar, OverAFullScreenItStandsInTheTitleBarClearOfTheTitleAndTheFirstRow) {
    const Node& back = *Named("DevelopmentGroup").Find("Bar/Back");
    // Taken before the quest screen opens, as the reference for the last check of the test.
    const Bounds overIsland = BoundsOf(back);
    // The category has to exist before its quests are set: GetCategory is dereferenced at once
    // below.
    Connections::Frontend().Handle(Messages::QuestCategories{.Categories = {{.Category = "daily"}}});
    const Messages::Quests quests{.Category = "daily",
                                  .Todos = {{.Id = "daily_gathering", .Progress = 2, .GoalCount = 10}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&quests);
    QuestGroup::Open("daily");
    Pass(0.5);
    QuestGroup& screen = *UIManager::FindScript<QuestGroup>();
    ASSERT_TRUE(screen.IsOpened());
    UITitleWidget& title = *screen.GetNode()->GetInChildren<UITitleWidget>();
    // A title long enough to reach toward the bar gives the check on its text something to prove;
    // the frames after it let the layout settle before anything is measured.
    title.SetTitle("Quests of the long season");
    Pass(0.2);
    const Bounds bar = BoundsOf(back);
    const Bounds band = BoundsOf(*title.GetNode());
    EXPECT_GE(bar.Min.y, band.Min.y - 0.5f) << "in the title bar, over nothing of the screen's content";
    EXPECT_LE(bar.Max.y, band.Max.y + 0.5f) << "on the screen";
    EXPECT_LE(bar.Max.x, BoundsOf(*title.GetNode()->Find("Close")).Min.x) << "clear of the close button";
    const UILabel& label = *title.TitleLabel;
    const Bounds text = BoundsOf(*label.GetNode());
    // PrintedSize is in the label's own units, so it is scaled by the label's width on the screen
    // over its local width. A label 200 wide that covers 100 here and prints 120 has text that
    // ends 60 past its left edge.
    EXPECT_LE(text.Min.x + label.PrintedSize().x * text.Size().x / label.LocalSize().x, bar.Min.x)
        << "the title's text ends before the bar";
    ASSERT_FALSE(screen.MainWidget().Cards().empty());
    // Y grows upward, so a bar whose lowest edge is at or above the card's highest edge leaves the
    // card uncovered.
    EXPECT_GE(bar.Min.y, BoundsOf(*screen.MainWidget().Cards().front()->GetNode()).Max.y) << "over the first card";
    EXPECT_GE(bar.Min.y, BoundsOf(*screen.GetNode()->Find("Content/Tabs")).Max.y) << "over the tabs";

    screen.Close();
    Pass(0.5);
    EXPECT_EQ(BoundsOf(back).Min, overIsland.Min) << "back where it stands over the island";
}

} // namespace
} // namespace Tarvish::Testing
