/*
 * Opens the story screen on quest lists such as the server sends and checks how chapters and quest
 * rows are shown. The fixture loads the shipped tables and enables the story menu; each test then
 * hands over its quests, opens the screen and reads the page kinds and the active parts of the
 * rows. Progress comes from the list, while the chapters and their quests come from the tables.
 */
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/menu/MenuSystem.h"
#include "logic/progression/quests/QuestSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/story/StoryGroup.h"
#include "ui/screens/story/StoryMainViewer.h"
#include "ui/screens/story/StoryViewNode.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Kind = Yaml::Chapter::Kind;

/// The story of the shipped tables: the beach (gathering branches, lighting a fire), the first roof (a house, a crop)
/// and the film of the dawn.
class StoryScreen : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"story/"});
        MenuSystem::Instance()->EnableMenu(MenuType::Story, true, false);
    }

    static void Open(std::vector<Messages::QuestToDo> quests) {
        // The category has to arrive first: the next step looks it up and fills it without
        // checking that it is there.
        Connections::Frontend().Handle(
            Messages::QuestCategories{.Epic = Messages::QuestCategory{.Category = "sunset"}});
        const Messages::Quests list{.Category = "sunset", .Todos = std::move(quests)};
        Logic::QuestSystem::Instance()->GetCategory("sunset")->SetQuests(&list);
        UIManager::FindScript<StoryGroup>()->Open();
        // Ten steps of 0.1 give the screen one second to build and settle before a test reads it.
        for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
    }

    static Node& Row(int index) {
        Node* row = Named("StoryGroup").Find("Content/Detail/List/Rows/Row_" + std::to_string(index));
        // Throwing names the missing row in the failure, where a null pointer would just crash the
        // test.
        if (!row) throw std::runtime_error("no quest row " + std::to_string(index));
        return *row;
    }

    // A part the row does not have counts as not shown, the same as one switched off.
    static bool Shows(Node& row, std::string_view part) {
        const Node* node = row.Find(part);
        return node && node->IsActive();
    }

    static StoryMainViewer& Viewer() { return *Named("StoryGroup").Find("Content/Main")->Get<StoryMainViewer>(); }

    static std::string Title(Node& row) { return row.Find("Text/Title")->Get<UILabel>()->GetText(); }
};

TEST_F(StoryScreen, OpensOnTheFirstUnfinishedChapterAndLocksTheChaptersAfterIt) {
    // One of the first chapter's two quests is done, which is not enough: the chapter stays the
    // current one and the two after it stay locked.
    Open({{.Id = "gather_branches", .Progress = 5, .GoalCount = 5, .Finished = true},
          {.Id = "light_fire", .Progress = 1, .GoalCount = 3}});
    const StoryMainViewer& viewer = Viewer();
    EXPECT_EQ(viewer.ScrollIndex(), 0);
    EXPECT_EQ(viewer.Page(0)->Kind, Kind::Normal);
    EXPECT_EQ(viewer.Page(1)->Kind, Kind::Locked) << "a chapter opens only when every earlier one is done";
    EXPECT_EQ(viewer.Page(2)->Kind, Kind::Locked) << "the film too waits for the chapters before it";

    Node& done = Row(0);
    EXPECT_NE(Title(done).find("[s]"), std::string::npos) << "a finished quest is struck through";
    EXPECT_FALSE(Shows(done, "Mark/Current"));
    EXPECT_FALSE(Shows(done, "Text/Gauge"));
    Node& current = Row(1);
    EXPECT_TRUE(Shows(current, "Mark/Current")) << "the first unfinished quest is the current one";
    EXPECT_FALSE(Shows(current, "Mark/Circle"));
    EXPECT_TRUE(Shows(current, "Text/Gauge")) << "a goal of three counts its steps";
    EXPECT_TRUE(Shows(current, "Text/Description"));
}

TEST_F(StoryScreen, TheQuestsAfterTheCurrentOneAreHidden) {
    // Order decides which quest is current, not progress: the first stands at 1 of 5 and the
    // second at 2 of 3, yet the second is hidden.
    Open({{.Id = "gather_branches", .Progress = 1, .GoalCount = 5},
          {.Id = "light_fire", .Progress = 2, .GoalCount = 3}});
    Node& current = Row(0);
    EXPECT_TRUE(Shows(current, "Mark/Current"));
    Node& later = Row(1);
    EXPECT_EQ(Title(later), "?") << "what comes after the current quest is not told yet";
    EXPECT_FALSE(Shows(later, "Text/Description"));
    EXPECT_FALSE(Shows(later, "Text/Gauge")) << "nor how far it has gone";
    EXPECT_FALSE(Shows(later, "Mark/Current"));
    EXPECT_TRUE(Shows(later, "Mark/Circle"));
}

// The chapter's second quest comes from the tables, so it has a row even without a record. Were it
// skipped, the one finished quest would complete the chapter and unlock the next page.
TEST_F(StoryScreen, AQuestTheListLacksCountsAsUnfinished) {
    Open({{.Id = "gather_branches", .Progress = 5, .GoalCount = 5, .Finished = true}});
    EXPECT_EQ(Viewer().Page(1)->Kind, Kind::Locked);
    EXPECT_EQ(Title(Row(1)), "?") << "a quest without its record shows as one not yet known";
}

} // namespace
} // namespace Tarvish::Testing
