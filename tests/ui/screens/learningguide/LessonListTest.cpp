// The lessons of a learning-guide subject: a line for each skill it asks for, with the rank reached, an arrow on the
// target's lines only, and a click on one of those that opens the skill screen on its skill.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/client/SkillScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/learningguide/LessonListWidget.h"
#include "ui/screens/skills/SkillGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Category = Shared::Skill::Category;

/// Carpentry learned to that rank, in a category far enough on for its next one.
Messages::Skills Carpentry(int rank) {
    Messages::Skills skills{.SkillPoint = 20};
    skills.SkillList = {{.Category = Category::Constructing, .SkillId = "carpentry", .Levels = {{"__base__", rank}}}};
    skills.Categories[Category::Constructing] = {.Level = 30, .Exp = 10};
    return skills;
}

/// How a line of the house's lesson looks.
struct Line {
    std::string Rank; ///< Empty while the rank-up mark stands in its place.
    bool Arrow = false;
    bool RankUp = false;
    bool NameDimmed = false;

    bool operator==(const Line&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
        return out << "{'" << line.Rank << "' arrow=" << line.Arrow << " up=" << line.RankUp
                   << " dimmed=" << line.NameDimmed << "}";
    }
};

class LessonList : public testing::Test {
protected:
    void SetUp() override { StartSkillScreens(30); }

    /// Opens the guide on the house, the first subject, whether or not it is the target.
    void Show(int carpentry, bool target) {
        Connections::Frontend().Handle(Carpentry(carpentry));
        if (target) Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
        guide = UIManager::FindScript<LearningGuideGroup>();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(guide->Open());
        RunFrames(3);
        ASSERT_EQ(LearningGuideSystem::Instance()->TargetAdvice() != nullptr, target);
    }

    std::vector<LearningSkillWidget*> Lines() const {
        std::vector<LearningSkillWidget*> lines;
        for (auto* line : guide->GetNode()->GetAllInChildren<LearningSkillWidget>(Inactive::Include))
            if (line->GetNode()->IsActive()) lines.push_back(line);
        return lines;
    }

    std::vector<Line> Looks() const {
        std::vector<Line> looks;
        for (auto* line : Lines()) {
            if (!line->SkillNode()) continue;
            Node& node = *line->GetNode();
            const auto* level = node.Find("Texts/Rank/Level");
            const auto* name = node.Find("Texts/Name")->Get<UILabel>();
            looks.push_back({.Rank = level->IsActive() ? level->Get<UILabel>()->GetText() : std::string(),
                             .Arrow = node.Find("Arrow")->IsActive(),
                             .RankUp = node.Find("Texts/Up")->IsActive(),
                             .NameDimmed = name->GetColor() == Color::FromText("#8A857A")});
        }
        return looks;
    }

    Display display;
    LearningGuideGroup* guide = nullptr;
};

std::string Full(int rank) {
    return L10N::T::Format(L10N::T::_("{0} {1} 완료"), L10N::T::_("랭크"), rank);
}

std::string Reached(int rank, int asked) {
    return L10N::T::Format(L10N::T::_("{0} {1}/{2}"), L10N::T::_("랭크"), rank, asked);
}

// The house asks for carpentry's first and second ranks; once it is the target it stays so.
TEST_F(LessonList, EachLineShowsItsRankAndOnlyTheTargetsLinesOfferTheirArrow) {
    const struct {
        int Carpentry;
        bool Target;
        std::vector<Line> Expected;
    } cases[] = {
        {0, false, {{Reached(0, 1), false, false, false}, {Reached(0, 2), false, false, false}}},
        {1, false, {{Full(1), false, false, true}, {Reached(1, 2), false, false, false}}},
        {1, true, {{Full(1), true, false, true}, {"", true, true, false}}},
        {2, true, {{Full(1), true, false, true}, {Full(2), true, false, true}}},
    };
    for (const auto& [carpentry, target, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "carpentry " << carpentry << (target ? ", the target" : ""));
        Show(carpentry, target);
        EXPECT_EQ(Looks(), expected);
        EXPECT_EQ(Lines().size(), 2u) << "one lesson, a line a skill";
        guide->Close();
        RunFrames(2);
    }
}

// A rank learned while the guide is open shows at once, without the subject being chosen again.
TEST_F(LessonList, ARankLearnedMeanwhileShowsAtOnce) {
    Show(1, true);
    ASSERT_EQ(Looks().at(1).RankUp, true);
    Connections::Frontend().Handle(Carpentry(2));
    RunFrames(2);
    EXPECT_EQ(Looks().at(1), (Line{Full(2), true, false, true}));
}

// A target's line opens the skill screen on its skill; another subject's line does nothing.
TEST_F(LessonList, ATargetsLineOpensTheSkillScreenOnItsSkill) {
    auto* skills = UIManager::FindScript<SkillGroup>();
    ASSERT_NE(skills, nullptr);
    Show(1, false);
    Click(*Lines().at(1)->GetNode());
    RunFrames(3);
    EXPECT_FALSE(skills->IsOpened()) << "not the target";

    guide->Close();
    Show(1, true);
    Click(*Lines().at(1)->GetNode());
    RunFrames(3);
    ASSERT_TRUE(skills->IsOpened());
    ASSERT_NE(skills->SelectedSkillNode, nullptr);
    EXPECT_EQ(skills->SelectedSkillNode->Id(), "carpentry");
    EXPECT_EQ(skills->SelectedSkillNode->Level(), 2);
}

} // namespace
} // namespace Tarvish
