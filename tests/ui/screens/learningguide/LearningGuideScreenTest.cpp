#include "ui/screens/learningguide/LearningGuideGroup.h"

#include "data/util/Loader.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/progression/Guide.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/learningguide/LearningCategoryListWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class LearningGuideScreen : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
        StartScreens({"learningguide/", "messagebox/", "alarms/"});
        RunFrames(2);
        screen = UIManager::FindScript<LearningGuideGroup>();
        ASSERT_NE(screen, nullptr);
        // As the Lama's faction, once enabled, opens it.
        MenuSystem::Instance()->EnableMenu(MenuType::LearningGuide, true, true);
        // What the game asks for once it is ready.
        Server->Expect<Messages::GetAdvisorTargets>();
        Server->Expect<Messages::GetTargetTitle>();
    }

    /// Since the last look.
    int AchievementsAskedFor() {
        RunFrames(2);
        const auto unexpected = Server->Unexpected();
        const int all = static_cast<int>(std::ranges::count(unexpected, "GetAdvisorTargets"));
        return all - std::exchange(_asked, all);
    }

    LearningGuideGroup* screen = nullptr;

private:
    int _asked = 0;
};

// The progress is asked for once on opening, and again whenever the screen shows after something covered it.
TEST_F(LearningGuideScreen, AsksForTheProgressOnOpeningAndWhenShownAgain) {
    ASSERT_TRUE(screen->Open());
    EXPECT_EQ(AchievementsAskedFor(), 1) << "once for one opening";
    screen->SetVisible(false, "covered");
    EXPECT_EQ(AchievementsAskedFor(), 0) << "nothing while covered";
    screen->SetVisible(true, "covered");
    EXPECT_EQ(AchievementsAskedFor(), 1) << "again once uncovered";
    screen->Close();
    RunFrames(2);
    screen->SetVisible(false, "covered");
    screen->SetVisible(true, "covered");
    EXPECT_EQ(AchievementsAskedFor(), 0) << "a closed screen asks nothing";
}

// Without a target the guide opens on the first category and subject; the category chosen again raises nothing.
TEST_F(LearningGuideScreen, OpensOnTheFirstSubjectAndIgnoresTheSameCategoryAgain) {
    auto statistics = StatisticsSystem::Instance();
    ASSERT_FALSE(statistics->AdviceCategories().empty());
    ASSERT_TRUE(screen->Open());
    RunFrames(2);
    auto* row = screen->GetNode()->GetInChildren<LearningCategoryListWidget>(Inactive::Include);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SelectedCategory(), statistics->AdviceCategories().front().get());
    int raised = 0;
    row->SelectionChanged.Add(screen, [&](Logic::LearningGuide::AdviceCategory*) { ++raised; });
    row->SetSelectedCategory(statistics->AdviceCategories().front().get());
    EXPECT_EQ(raised, 0);
}

// The screen's bare link opens it, as every screen's does, beside its help link.
TEST_F(LearningGuideScreen, ItsBareLinkOpensItBesideTheHelpLink) {
    EXPECT_THAT(UIManager::Instance()->CollectUri(),
                testing::IsSupersetOf({"LearningGuide", "LearningGuide/Help/{id}"}));
    ASSERT_FALSE(screen->IsOpened());
    UIUtility::OpenUri({}, "ui://LearningGuide");
    RunFrames(2);
    EXPECT_TRUE(screen->IsOpened());
}

} // namespace
} // namespace Tarvish::Testing
