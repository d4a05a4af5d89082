/*
 * Feeds skill records to the client and checks what the skill screen makes of them: the layout of
 * the tree, its arrows and selection, the learn button, category dimming, notices, links,
 * over-scrolling and pulsing. The fixture handles a first record, opens the screen on masonry's
 * first level and keeps pointers to the screen and its tree. Tests change the state by handling
 * another record or raising an event, then let frames or seconds pass before they look.
 */
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "net/Connections.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/client/SkillScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/TweenColorRecover.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/skills/SkillCategoryWidget.h"
#include "ui/screens/skills/SkillGroup.h"
#include "ui/screens/skills/SkillTreeWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Category = Shared::Skill::Category;

/// Masonry at level 1, carpentry at 2, and the category at level 5.
Messages::Skills Record(int masonry) {
    Messages::Skills skills{.SkillPoint = 20};
    // The order of the list matters: the test of the learning guide replaces the levels of entry
    // 0, which has to stay carpentry.
    skills.SkillList = {{.Category = Category::Constructing, .SkillId = "carpentry", .Levels = {{"__base__", 2}}},
                        {.Category = Category::Constructing, .SkillId = "masonry", .Levels = {{"__base__", masonry}}}};
    skills.Categories[Category::Constructing] = {.Level = 5, .Exp = 10};
    return skills;
}

// Each test gets a freshly opened screen with masonry at level 1, so masonry's second level is the
// next one to learn.
class SkillTree : public testing::Test {
protected:
    void SetUp() override {
        StartSkillScreens(30);
        // The record is handled before the screen opens, so the tree is first shown with these
        // levels learnt.
        Connections::Frontend().Handle(Record(1));
        screen = UIManager::FindScript<SkillGroup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use screen and
        // tree without testing them for null.
        ASSERT_NE(screen, nullptr);
        screen->Open(SkillSystem::Instance()->FindSkill("masonry", "__base__", 1));
        RunFrames(3);
        // The tree is looked for among inactive nodes too, so finding it does not depend on its
        // being on view yet.
        tree = screen->GetNode()->GetInChildren<SkillTreeWidget>(Inactive::Include);
        ASSERT_NE(tree, nullptr);
    }

    // The column and row of a skill level in the tree. A level that the tree lacks gives (-1, -1),
    // which lies off the grid, so the comparison fails with a readable value instead of
    // dereferencing null.
    Point2 Cell(std::string_view bundle, std::string_view sub, int level) const {
        const auto* item = tree->FindSkill(bundle, sub, level);
        return item ? tree->CellOf(*item) : Point2(-1, -1);
    }

    Display display;
    SkillGroup* screen = nullptr;
    SkillTreeWidget* tree = nullptr;
};

TEST_F(SkillTree, LevelsStandByTheCategoryLevelTheyNeedAndSubSkillsTakeTheRowsBelowTheirBase) {
    // x is the band, chosen by the category level that a skill level needs, and y the row.
    // Carpentry's second level needs level 10, so it skips band 1 and lands in band 2.
    EXPECT_EQ(Cell("carpentry", "__base__", 1), Point2(0, 0));
    EXPECT_EQ(Cell("carpentry", "__base__", 2), Point2(2, 0)) << "level 10 opens the third band";
    EXPECT_EQ(Cell("masonry", "__base__", 1), Point2(0, 1));
    EXPECT_EQ(Cell("masonry", "__base__", 2), Point2(1, 1));
    EXPECT_EQ(Cell("masonry", "__base__", 3), Point2(2, 1));
    EXPECT_EQ(Cell("masonry", "stone_wall", 1), Point2(1, 2)) << "the sub skill after its base's first level";
    EXPECT_EQ(Cell("masonry", "stone_path", 1), Point2(1, 3));
    // Three bands by four rows: one row for carpentry, one for masonry's base and one for each of
    // its two sub skills.
    EXPECT_EQ(tree->NodeCount(), Point2(3, 4));
    ASSERT_EQ(tree->Bands().Count(), 3);
    EXPECT_EQ(tree->Bands()[0]->Lv, 1);
    EXPECT_EQ(tree->Bands()[2]->Lv, 10);
    const int width = tree->Bands()[0]->Widget().Width();
    // The gauge grows by whole bands: were a band 100 wide, it would measure 212 here. Level 5 is
    // short of the third band, which begins at 10.
    EXPECT_EQ(tree->GaugeWidth(), 12 + 2 * width) << "the category at level 5 fills the first two bands";

    const auto& connectors = tree->Directions().Nodes();
    // Lists the cells that the connector at a cell leads to. The nodes form a tree inside one
    // array: Child is the index of the first child, Sibling that of the next one, and a negative
    // index ends the chain.
    const auto from = [&](Point2 cell) {
        std::vector<Point2> children;
        for (const auto& node : connectors) {
            // A node that carries a skill is passed over, so only the connector part at that cell
            // is followed.
            if (node.Depth != cell.x || node.Row != cell.y || node.Skill) continue;
            for (int child = node.Child; child >= 0; child = connectors[child].Sibling)
                children.emplace_back(connectors[child].Depth, connectors[child].Row);
        }
        return children;
    };
    // The arrow runs straight from band 0 to band 2, across the band where carpentry has no level.
    EXPECT_THAT(from({0, 0}), testing::ElementsAre(Point2(2, 0)));
    EXPECT_THAT(from({0, 1}), testing::ElementsAre(Point2(1, 1), Point2(1, 2), Point2(1, 3)))
        << "one stub and trunk to the next level and both sub skills";
}

TEST_F(SkillTree, ALearnedLevelLightsItsArrowAndChoosingTheChosenLevelAgainClearsIt) {
    // Brings the tree up to date before the first count, so that a later rise comes from the new
    // record alone.
    tree->UpdateData();
    RunFrames(1);
    const auto lit = [this] {
        // A drawn colour counts as lit when its red is nearly full. Only the growth of the count
        // is checked, not which arrow caused it.
        return std::ranges::count_if(tree->Directions().DrawnColors, [](const Color& color) { return color.r > 0.9f; });
    };
    const auto before = lit();
    Connections::Frontend().Handle(Record(2));
    RunFrames(1);
    EXPECT_GT(lit(), before);

    std::vector<const Logic::Skill::Node*> selected;
    // Added after the screen has opened, so the selection made in SetUp is not recorded and the
    // list holds just the three calls below.
    tree->SkillSelected.Add(screen, [&](Logic::Skill::Node* node) { selected.push_back(node); });
    tree->SelectSkill("masonry", "__base__", 2);
    tree->SelectSkill("masonry", "__base__", 2);
    // A sub skill that does not exist still raises the event, with null, so a listener has to
    // accept null as no choice.
    tree->SelectSkill("masonry", "nothing", 1);
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], SkillSystem::Instance()->FindSkill("masonry", "__base__", 2));
    EXPECT_EQ(selected[1], nullptr) << "the same level again clears the choice";
    EXPECT_EQ(selected[2], nullptr);
}

// A level that the learning guide leads to moves on by itself once learnt; refused or unanswered, its button comes
// back as any other's does. Here nothing can answer: the request could not leave.
TEST_F(SkillTree, LearningALevelThatTheGuideLeadsToGivesTheButtonBackWhenItFails) {
    Messages::Skills skills = Record(1);
    // Carpentry goes back to level 1, which makes its second level the one to learn. That level
    // needs the category at 10, and the 30 set below is well past it, so the category does not
    // stand in the way.
    skills.SkillList[0].Levels = {{"__base__", 1}};
    skills.Categories[Category::Constructing].Level = 30;
    Connections::Frontend().Handle(skills);
    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
    RunFrames(2);
    tree->UpdateData();
    tree->SelectSkill("carpentry", "__base__", 2);
    RunFrames(2);
    auto* learn = screen->GetNode()->FindDescendant("Learn")->Get<SelectableButton>();
    ASSERT_NE(learn, nullptr);
    ASSERT_FALSE(learn->IsDisabled());
    learn->Clicked.Raise();
    // Checked before any frame runs, so the click itself has to disable the button.
    EXPECT_TRUE(learn->IsDisabled()) << "the button waits for the answer";
    RunFrames(3);
    EXPECT_FALSE(learn->IsDisabled()) << "a request that fails must not hold the button for good";
    TakeErrors();
}

TEST_F(SkillTree, ACategoryNotYetBegunIsDimmed) {
    // The screen is closed while the region and the record change, then opened on the category, so
    // what it shows is built from the new state.
    screen->Close();
    auto region = std::make_shared<Region>();
    region->TemplateId = "pe10gr_1";
    GameManager::Region = region;
    Connections::Frontend().Handle(Record(1));
    RunFrames(1);
    screen->Open(Category::Constructing);
    RunFrames(2);
    // The colour of a category's name. Each step down to the label is tested, so a missing node
    // gives a default colour instead of a crash.
    const auto name = [this](Category category) -> Color {
        Node* node = screen->GetCategoryTransform(category);
        Node* label = node ? node->FindDescendant("Name") : nullptr;
        return label && label->Get<UILabel>() ? label->Get<UILabel>()->GetColor() : Color{};
    };
    ASSERT_FALSE(SkillCategoryWidget::ListedCategories().empty());
    ASSERT_NE(screen->GetCategoryTransform(Category::Constructing), nullptr);
    ASSERT_NE(screen->GetCategoryTransform(Category::Farming), nullptr);
    const Color begun = name(Category::Constructing);
    const Color untouched = name(Category::Farming);
    // The comparison below needs a bright colour to mean anything: with a red of 0.01, an undimmed
    // name would also be within 0.01 of half.
    ASSERT_GT(begun.r, 0.5f);
    EXPECT_NEAR(untouched.r, begun.r / 2, 0.01f) << "a category at level 0 shows at half brightness";
    EXPECT_NEAR(untouched.a, begun.a, 0.01f) << "but not fainter";
    // Its experience is all ahead of it: an empty gauge, not the full-experience mark.
    Node* farming = screen->GetCategoryTransform(Category::Farming);
    ASSERT_NE(farming->FindDescendant("MaxExp"), nullptr);
    EXPECT_FALSE(farming->FindDescendant("MaxExp")->IsActive());
    EXPECT_TRUE(farming->FindDescendant("Gauge")->IsActive());
}

/// The texts of the major notice that shows now.
std::vector<std::string> MajorNotice() {
    // An empty list stands for no notice on view, which the timing checks below rely on.
    std::vector<std::string> texts;
    for (const UILabel* label : Named("Major").GetAllInChildren<UILabel>()) texts.push_back(label->GetText());
    return texts;
}

TEST_F(SkillTree, CategoriesReadyTogetherAreToldOfInOneNoticeAndALoneOneByNameWhichOpensIt) {
    auto skills = SkillSystem::Instance();
    ASSERT_NE(UIManager::Alarm(), nullptr);
    // The screen is closed first, so that finding it open at the end can be put down to the tap.
    screen->Close();
    RunFor(0.5);
    // Both events are raised with no time between them, so they fall into the same half-second
    // wait and are told of as a count of 2.
    skills->CategoryResearchReady.Raise(*skills->GetSkillCategory(Category::Constructing));
    skills->CategoryResearchReady.Raise(*skills->GetSkillCategory(Category::Farming));
    RunFor(0.3);
    EXPECT_THAT(MajorNotice(), testing::IsEmpty()) << "told half a second later";
    // 0.3 and 0.4 seconds make 0.7, past the half second that the notice waits.
    RunFor(0.4);
    EXPECT_THAT(MajorNotice(), testing::Contains(L10N::T::_("<em>연구가능</em>한 스킬계열이 {0}개 있습니다.", 2)));
    RunFor(3);
    EXPECT_THAT(MajorNotice(), testing::IsEmpty()) << "shown for under two seconds";

    // Raised only after the first notice has gone, so this category stands alone and is named
    // instead of counted.
    skills->CategoryResearchReady.Raise(*skills->GetSkillCategory(Category::Farming));
    RunFor(0.7);
    const std::string farming = Logic::Skill::Util::CategoryLocalizeName(Category::Farming);
    EXPECT_THAT(MajorNotice(), testing::Contains(L10N::T::_(
                                   "<em>{0}</em> 숙련도를 더 올리려면 <em>연구</em>가 필요합니다.", farming)));
    // This is 1.1 seconds after the event and about 0.6 after the notice appeared, so it is still
    // there to be tapped.
    RunFor(0.4);
    Click(*Named("Major").Find("Box"));
    RunFor(1);
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_EQ(screen->SelectedCategory(), Category::Farming) << "the tap opens the screen on that category";
}

// The screen's bare link opens it, on the skill that its arguments name, beside the link to a category.
TEST_F(SkillTree, ItsBareLinkOpensItOnTheNamedSkillBesideTheCategoryLink) {
    // A superset is asked for because other screens may add links of their own to the collection.
    EXPECT_THAT(UIManager::Instance()->CollectUri(), testing::IsSupersetOf({"Skill", "Skill/Category/{category}"}));
    const struct {
        const char* Link;
        const Logic::Skill::Node* Selected;
    } links[] = {{"ui://Skill", nullptr},
                 {"ui://Skill?id=carpentry&level=2", SkillSystem::Instance()->FindSkill("carpentry", "__base__", 2)},
                 {"ui://Skill?id=nothing", nullptr}};
    for (const auto& [link, selected] : links) {
        screen->Close();
        // The selection is cleared before each link, so a skill chosen by the previous one cannot
        // pass for the result of this one. An unknown id still opens the screen, with nothing
        // selected.
        screen->SelectedSkillNode = nullptr;
        RunFor(0.5);
        ASSERT_FALSE(screen->IsOpened()) << link;
        UIUtility::OpenUri({}, link);
        RunFrames(3);
        EXPECT_TRUE(screen->IsOpened()) << link;
        EXPECT_EQ(screen->SelectedSkillNode, selected) << link;
    }
    screen->Close();
    RunFor(0.5);
    UIUtility::OpenUri({}, "ui://Skill/Category/Farming");
    RunFrames(3);
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_EQ(screen->SelectedCategory(), Category::Farming);
}

// Dragged past its left end, the tree's gauge and its first band's background reach into the gap.
TEST_F(SkillTree, OverScrollingToTheLeftStretchesTheGaugeAndTheFirstBandIntoTheGap) {
    // Lets the opening settle, so that the gauge and the band are first measured at rest.
    RunFor(2);
    Node& main = *tree->GetNode()->Find("Main");
    const UIWidget& gauge = *main.Find("Gauge")->Get<UIWidget>();
    const UIRect& firstBack = *tree->Bands()[0]->GetNode()->Find("Back")->Get<UIRect>();
    ASSERT_EQ(gauge.Width(), tree->GaugeWidth());
    ASSERT_EQ(firstBack.LeftAnchor.Absolute, 0);

    Node& view = *main.Find("View");
    // As a drag does: the node one way, its clip the other.
    view.Get<UIPanel>()->ScrollBy({30, 0, 0});
    RunFrames(1);
    // The same 30 appears with opposite signs: the gauge gains it as width, while the band's left
    // anchor moves that far to the left.
    EXPECT_EQ(gauge.Width(), tree->GaugeWidth() + 30);
    EXPECT_EQ(firstBack.LeftAnchor.Absolute, -30);
}

// A level that can be learnt pulses; put away in the middle of a pulse, each part is left in its own colour.
TEST_F(SkillTree, ALearnableLevelPulsesAndIsLeftInItsOwnColourWhenPutAway) {
    tree->UpdateData();
    RunFrames(1);
    const auto pulses = screen->GetNode()->GetAllInChildren<TweenColorRecover>();
    // Takes the first pulse that is running, whichever part it belongs to. With masonry at level 1
    // there has to be one.
    const auto running =
        std::ranges::find_if(pulses, [](const TweenColorRecover* tween) { return tween->IsEnabled(); });
    ASSERT_NE(running, pulses.end()) << "masonry's second level can be learnt";
    TweenColorRecover& pulse = **running;
    // Half the pulse's own duration takes the colour away from its resting value. Without that,
    // the last check would hold even if nothing were restored.
    RunFor(pulse.Duration / 2);
    const UIWidget& part = *pulse.GetNode()->Get<UIWidget>();
    ASSERT_NE(part.GetColor(), pulse.RecoverColor) << "half way through the pulse";
    // Closing deactivates the nodes and does not destroy them, which is why pulse and part can
    // still be read afterwards.
    screen->Close();
    RunFor(1);
    ASSERT_FALSE(pulse.GetNode()->IsActive()) << "the tree put away";
    EXPECT_EQ(part.GetColor(), pulse.RecoverColor);
}

} // namespace
} // namespace Tarvish
