/*
 * Feeds hand-built server records to the skill system and the learning guide, then checks the
 * states, events, requests and badge that follow. Records go in through Apply or
 * Connections::Frontend().Handle; requests going out are taken from the scripted Server and
 * answered with OK or Error. The fixture logs in and loads the game data before it subscribes, and
 * its handlers write short words into one list, so tests compare the order of events as well as
 * their number. The guide is tested on top of applied skills, because its locks and badge depend
 * on them.
 */
#include "logic/skills/SkillSystem.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemUtil.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillDisplayGroup.h"
#include "net/Connections.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Category = Shared::Skill::Category;
using Logic::Skill::State;

// Builds a record with one Constructing bundle: masonry is the level of its base, wall that of its
// stone_wall sub skill. points is the total, including those already spent: Record(1, 0, 10)
// leaves 9, because the base's first level costs one. Other categories, such as Farming, are
// absent from the record.
Messages::Skills Record(int masonry, int wall, int points, int constructing = 5) {
    Messages::Skills skills{.SkillPoint = points};
    skills.SkillList = {{.Category = Category::Constructing,
                         .SkillId = "masonry",
                         .Levels = {{"__base__", masonry}, {"stone_wall", wall}}}};
    skills.Categories[Category::Constructing] = {.Level = constructing, .Exp = 10};
    return skills;
}

// Gives a test a logged-in session and a log of the skill events raised since SetUp. The log keeps
// growing, so a test clears it before the step it wants to measure.
class Skills : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        // Nodes such as carpentry's are found later although no record names them, so they come
        // from the data loaded here. It has to be in place before a record is applied.
        Yaml::Util::Loader::Load();
        skills = SkillSystem::Instance().Get();
        skills->SkillLevelChanged.Add(
            this, [this](Logic::Skill::Skill& skill) { heard.push_back(skill.Id() + "/" + skill.SubId); });
        skills->SkillListUpdated.Add(this, [this] { heard.push_back("updated"); });
        for (auto* event : {&skills->CategoryResearchStarted, &skills->CategoryResearchUpdated,
                            &skills->CategoryResearchFinished, &skills->CategoryResearchReady}) {
            // The handlers get no word of which event called them, so the event's address picks
            // the name here. The name is captured by value because it is a local of the loop body
            // and the handler runs after that has ended.
            const std::string name = event == &skills->CategoryResearchStarted    ? "started"
                                     : event == &skills->CategoryResearchUpdated  ? "moved"
                                     : event == &skills->CategoryResearchFinished ? "finished"
                                                                                  : "ready";
            event->Add(this, [this, name](Logic::Skill::Category&) { heard.push_back(name); });
        }
    }

    // Gives the state of one masonry node as of the last Apply. The node found is used directly,
    // so sub and level must name one that exists in the loaded data.
    State StateOf(std::string_view sub, int level) const {
        return skills->FindSkill("masonry", sub, level)->GetState();
    }

    SkillSystem* skills = nullptr;
    std::vector<std::string> heard;
};

// The first Apply takes masonry from nothing to level 1 without raising SkillLevelChanged, so
// listeners of that event hear nothing of skills already owned at login.
TEST_F(Skills, TheFirstRecordFillsTheTreeAndTellsOnlyThatTheListChanged) {
    skills->Apply(Record(1, 0, 10));
    EXPECT_THAT(heard, testing::ElementsAre("updated")) << "a screen open before it still draws what came";
    EXPECT_EQ(skills->FindBaseSkill("masonry")->Level, 1);
    EXPECT_EQ(skills->RemainSkillPoint, 9);

    heard.clear();
    skills->Apply(Record(1, 0, 10));
    EXPECT_THAT(heard, testing::ElementsAre("updated")) << "the same record again changes nothing else";

    heard.clear();
    // The category keeps its level and experience, so the missing SkillList is what causes the
    // level event. masonry falls from 1 to 0 and the one point it cost returns, 9 becoming 10.
    Messages::Skills none{.SkillPoint = 10};
    none.Categories[Category::Constructing] = {.Level = 5, .Exp = 10};
    skills->Apply(none);
    EXPECT_THAT(heard, testing::ElementsAre("masonry/__base__", "updated")) << "a bundle left out is unlearned";
    EXPECT_EQ(skills->RemainSkillPoint, 10) << "its points come back";
}

// Changes the record so that one condition fails, or two at once, which shows which of them is
// reported first.
TEST_F(Skills, ALevelIsJudgedByItsParentThenTheCategoryLevelThenThePoints) {
    skills->Apply(Record(1, 0, 10));
    EXPECT_EQ(StateOf("__base__", 1), State::Learned);
    EXPECT_EQ(StateOf("__base__", 2), State::Learnable);
    // Level 3 fails twice here: level 2 is not learned, and category level 5 is too low.
    EXPECT_EQ(StateOf("__base__", 3), State::NotEnoughLv) << "the category level is tested before the parent";
    EXPECT_EQ(StateOf("stone_wall", 1), State::Learnable) << "the base is learned";
    EXPECT_FALSE(skills->FindSkill("masonry", "__base__", 2)->IsNew) << "learnable at the first computation";

    // With nothing learned and one point, level 2 of the base lacks both its parent, level 1, and
    // the two points it costs. The missing parent is what gets reported.
    skills->Apply(Record(0, 0, 1));
    EXPECT_EQ(StateOf("stone_wall", 1), State::NoHaveParent) << "a sub skill waits for its base";
    EXPECT_EQ(StateOf("__base__", 2), State::NoHaveParent);
    EXPECT_EQ(StateOf("__base__", 1), State::Learnable);

    skills->Apply(Record(1, 0, 2));
    EXPECT_EQ(StateOf("__base__", 2), State::NotEnoughSp) << "one point left, two asked";
    // The step from 2 to 10 points turns the node from NotEnoughSp to Learnable, and that change
    // sets IsNew. The same state at the first Apply did not, since there was no earlier state to
    // change from.
    skills->Apply(Record(1, 0, 10));
    EXPECT_EQ(StateOf("__base__", 2), State::Learnable);
    EXPECT_TRUE(skills->FindSkill("masonry", "__base__", 2)->IsNew) << "it became learnable since";

    Logic::Skill::Group group(*skills->FindSkill("masonry"));
    EXPECT_TRUE(group.HasNew());
    group.SetRead();
    EXPECT_FALSE(group.HasNew());
}

TEST_F(Skills, ResearchEventsComeInTheirOrderAndTheFinishBeforeTheReady) {
    Connections::Frontend().Handle(Messages::Statistics{.Level = 30});
    skills->Apply(Record(1, 0, 10));
    heard.clear();
    // The category level rises from 5 to 9 together with the start of the research. The log shows
    // no separate word for that rise.
    auto researching = Record(1, 0, 10, 9);
    researching.Categories[Category::Constructing].Researching =
        Messages::SkillCategoryResearching{.StartedAt = 100, .EndsAt = 400};
    skills->Apply(researching);
    // StartedAt stays at 100 and only the end moves, from 400 to 350, so this is heard as a moved
    // research and not as a second start.
    researching.Categories[Category::Constructing].Researching->EndsAt = 350;
    skills->Apply(researching);
    EXPECT_THAT(heard, testing::ElementsAre("started", "updated", "moved", "updated"));

    heard.clear();
    // Record returns a message without Researching, and its absence after it was set means that
    // the research finished. Experience of 900 is also the full amount at level 9, so the same
    // Apply makes the category ready, and both events must come before the list's own.
    auto done = Record(1, 0, 10, 9);
    done.Categories[Category::Constructing].Exp = 900;
    skills->Apply(done);
    EXPECT_THAT(heard, testing::ElementsAre("finished", "ready", "updated"));
    EXPECT_TRUE(skills->GetSkillCategory(Category::Constructing)->IsReadyToResearch());
    EXPECT_EQ(skills->GetCategoryExp(Category::Constructing), std::make_pair(900, 900));
}

// Learning asks for the level above the present one, 2 giving 3, while untraining names the
// present level itself, 2. The callback runs on a refusal as well, with false.
TEST_F(Skills, LearningAsksForTheNextLevelAndIsToldOnlyByAnOk) {
    skills->Apply(Record(2, 0, 10));
    std::vector<bool> told;
    skills->LearnSkill(*skills->FindBaseSkill("masonry"), {this, [&](bool ok) { told.push_back(ok); }});
    const auto learn = Server->Expect<Messages::LearnSkill>();
    EXPECT_EQ(learn.SkillId, "masonry");
    EXPECT_EQ(learn.Level, 3);
    EXPECT_EQ(learn.SubId, "__base__");
    Server->Reply(learn, Messages::Error{.Text = "no"});
    skills->UntrainSkill(*skills->FindBaseSkill("masonry"), std::nullopt, {this, [&](bool ok) { told.push_back(ok); }});
    const auto untrain = Server->Expect<Messages::UntrainSkill>();
    EXPECT_EQ(untrain.Level, 2);
    Server->Reply(untrain, Messages::OK{});
    EXPECT_THAT(told, testing::ElementsAre(false, true));

    // masonry stands at 3, its last level, and stone_wall at 0. Neither call has a level to ask
    // for, so no request goes out and the learn callback is not run: told still holds the two
    // earlier answers.
    skills->Apply(Record(3, 0, 10, 10));
    skills->LearnSkill(*skills->FindBaseSkill("masonry"), {this, [&](bool ok) { told.push_back(ok); }});
    skills->UntrainSkill(*skills->FindSkill("masonry", "stone_wall"), std::nullopt);
    const auto unexpected = Server->Unexpected();
    EXPECT_THAT(unexpected, testing::Not(testing::Contains("LearnSkill"))) << "nothing at the last level";
    EXPECT_THAT(unexpected, testing::Not(testing::Contains("UntrainSkill"))) << "nor below the first";
    EXPECT_THAT(told, testing::ElementsAre(false, true)) << "and nobody is told";
}

TEST_F(Skills, ATargetCountsItsLowerLevelsAndTheBasesFirstLevel) {
    skills->Apply(Record(1, 0, 10));
    auto guide = LearningGuideSystem::Instance();
    // The first report puts homesteader at 1 with its reward open. The second names green_thumb
    // alone and lists no reward, so HasReward turns false while the state stored for homesteader
    // stays as it was.
    Connections::Frontend().Handle(Messages::AdvisorTargets{.Titles = {{"homesteader", 1.f}, {"green_thumb", 0.5f}},
                                                            .RemainingRewards = {"homesteader"}});
    EXPECT_TRUE(guide->HasReward);
    Connections::Frontend().Handle(Messages::AdvisorTargets{.Titles = {{"green_thumb", 1.f}}});
    EXPECT_FALSE(guide->HasReward) << "only the last report says whether a reward waits";
    EXPECT_TRUE(guide->GetAchievementState("homesteader")->CanReward) << "an id left out keeps what it had";

    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
    ASSERT_TRUE(guide->TargetAdvice());
    const auto* carpentry2 = skills->FindSkill("carpentry", "__base__", 2);
    const auto* carpentry1 = skills->FindSkill("carpentry", "__base__", 1);
    EXPECT_EQ(guide->GetSkillLearningState(*carpentry2, false), Logic::LearningGuide::Learning::InProgress);
    EXPECT_EQ(guide->GetSkillLearningState(*carpentry1, true), Logic::LearningGuide::Learning::InProgress);
    EXPECT_EQ(guide->GetSkillLearningState(*skills->FindSkill("masonry", "__base__", 1), true),
              Logic::LearningGuide::Learning::None);
    // A category answers for its skills as a whole: Constructing is InProgress although masonry's
    // first level, asked about just above, is None.
    EXPECT_EQ(guide->GetSkillLearningState(Category::Constructing), Logic::LearningGuide::Learning::InProgress);
    EXPECT_EQ(guide->GetSkillLearningState(Category::Farming), Logic::LearningGuide::Learning::None);

    // An id that no title carries clears the target set above instead of leaving the old one in
    // place.
    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "no_such_title"});
    EXPECT_FALSE(guide->TargetAdvice());
}

// A node of the target counts its own lower levels, and the first level of its bundle's base, and nothing more.
TEST_F(Skills, TheTargetsPrerequisitesAreItsSubsLowerLevelsAndTheBasesFirst) {
    skills->Apply(Record(1, 0, 10));
    // The message names the node that was not found, which a failed case alone would not tell. The
    // result is a reference into the skill tree, so the cases can hold it without a copy.
    const auto node = [this](std::string_view bundle, std::string_view sub, int level) -> const Logic::Skill::Node& {
        const auto* found = skills->FindSkill(bundle, sub, level);
        EXPECT_NE(found, nullptr) << bundle << "/" << sub << " " << level;
        return *found;
    };
    Logic::LearningGuide::SkillWithPreviousNodesSet wall;
    // One Add brings in two nodes: stone_wall 1 itself and masonry's base 1. Base 2 stays outside
    // although it belongs to the same base.
    wall.Add(node("masonry", "stone_wall", 1));
    Logic::LearningGuide::SkillWithPreviousNodesSet base;
    // Level 1 is already covered as a lower level of 2 when it is added, so this also tries a
    // duplicate. Level 3 must stay outside, since the set reaches down and not up.
    base.Add(node("masonry", "__base__", 2));
    base.Add(node("masonry", "__base__", 1));
    // Set and Node are references, so what they name has to outlive the table: the two sets are
    // locals declared before it, and the nodes belong to the skill system.
    const struct {
        const Logic::LearningGuide::SkillWithPreviousNodesSet& Set;
        const Logic::Skill::Node& Node;
        bool Contained;
    } cases[] = {
        {wall, node("masonry", "stone_wall", 1), true},  {wall, node("masonry", "__base__", 1), true},
        {wall, node("masonry", "__base__", 2), false},   {wall, node("masonry", "stone_path", 1), false},
        {wall, node("carpentry", "__base__", 1), false}, {base, node("masonry", "__base__", 1), true},
        {base, node("masonry", "__base__", 2), true},    {base, node("masonry", "__base__", 3), false},
        {base, node("masonry", "stone_wall", 1), false},
    };
    for (const auto& [set, each, contained] : cases) {
        EXPECT_EQ(set.Contains(each), contained) << each.Id() << "/" << each.Sub() << " " << each.Level();
    }
    wall.Clear();
    EXPECT_FALSE(wall.Contains(node("masonry", "stone_wall", 1)));
}

TEST_F(Skills, ASubjectIsLockedBelowTheCategoryLevelItRequires) {
    // A requirement on Category::Invalid counts as none, even with level 9 beside it, and so does
    // an advice without required_skill. The builders' level is inclusive: 4 is locked, 5 is open.
    const Yaml::Advice free{.required_skill = Yaml::RequiredSkill{.skill_category = Category::Invalid, .level = 9}};
    const Yaml::Advice unset{};
    const Yaml::Advice builders{.required_skill =
                                    Yaml::RequiredSkill{.skill_category = Category::Constructing, .level = 5}};
    const struct {
        const Yaml::Advice& Record;
        int Level;
        bool Locked;
    } cases[] = {{builders, 4, true}, {builders, 5, false}, {free, 1, false}, {unset, 1, false}};
    for (const auto& [record, level, locked] : cases) {
        // IsSubjectLocked is given nothing but the advice, so the level it compares with is the
        // one applied just before.
        skills->Apply(Record(1, 0, 10, level));
        EXPECT_EQ(LearningGuideSystem::IsSubjectLocked(Logic::LearningGuide::Advice("x", record)), locked)
            << "at category level " << level;
    }
}

// The target follows the server: choosing only asks, another one asks the player first, and a cancel or a claimed
// reward clears it only once granted.
TEST_F(Skills, ATargetChangesOnlyByTheServerAndAnotherIsConfirmedFirst) {
    // The confirmation box belongs to these screens, so they have to be started before
    // GetMessageBox is asked for it.
    StartScreens({"messagebox/"});
    RunFrames(2);
    skills->Apply(Record(1, 0, 10));
    auto guide = LearningGuideSystem::Instance();
    auto* house = StatisticsSystem::Instance()->GetAdvice("first_house");
    auto* harvest = StatisticsSystem::Instance()->GetAdvice("first_harvest");
    ASSERT_TRUE(house && harvest);
    auto* box = UIManager::GetMessageBox();
    ASSERT_NE(box, nullptr);

    guide->SelectCurriculum(*house);
    EXPECT_EQ(Server->Expect<Messages::SelectTargetTitle>().TitleId, "first_house") << "no target: asked at once";
    EXPECT_FALSE(guide->TargetAdvice()) << "until the server says so";
    Server->Push(Messages::TargetTitle{.TitleId = "first_house"});
    Server->Deliver();
    ASSERT_EQ(guide->TargetAdvice(), house);

    guide->SelectCurriculum(*house);
    // Half a second gives a box time to open, so its absence means that none was asked for.
    RunFor(0.5);
    EXPECT_FALSE(box->IsShow()) << "the target again asks nothing";
    guide->SelectCurriculum(*harvest);
    RunFor(0.5);
    ASSERT_TRUE(box->IsShow());
    // The expected text is made with the same localized format, {0} being the present target and
    // {1} the new one. The second slot also asks for a Korean particle, whose form depends on how
    // the name ends, so joining the names in by hand would not do.
    EXPECT_EQ(
        Named<UILabel>("MainText").GetText(),
        L10N::T::_("현재 {0} 목표가 진행 중입니다.\n{1:으로} 변경 하시겠습니까?", house->Name(), harvest->Name()));
    // Escape declines and Space accepts. The keys are meant for the box, so each SelectCurriculum
    // is followed by a wait that lets it open first.
    Strike(KeyCode::Escape);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("SelectTargetTitle"))) << "declined";
    EXPECT_EQ(guide->TargetAdvice(), house);
    guide->SelectCurriculum(*harvest);
    RunFor(0.5);
    Strike(KeyCode::Space);
    EXPECT_EQ(Server->Expect<Messages::SelectTargetTitle>().TitleId, "first_harvest");
    EXPECT_EQ(guide->TargetAdvice(), house) << "still the server's to change";

    guide->CancelCurriculum(*harvest);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("CancelTargetTitle"))) << "not the target";
    guide->CancelCurriculum(*house);
    Server->Reply(Server->Expect<Messages::CancelTargetTitle>(), Messages::Error{.Text = "no"});
    EXPECT_EQ(guide->TargetAdvice(), house) << "a refused cancel changes nothing";
    guide->CancelCurriculum(*house);
    Server->Reply(Server->Expect<Messages::CancelTargetTitle>(), Messages::OK{});
    EXPECT_FALSE(guide->TargetAdvice());

    Server->Push(Messages::TargetTitle{.TitleId = "first_house"});
    Server->Deliver();
    // The granted cancel left no target, so first_house was set again above. The reward claimed
    // here is that of homesteader, another title, and an OK for it still clears the present
    // target.
    guide->ReceiveReward("homesteader");
    Server->Reply(Server->Expect<Messages::ReceiveAdvisorReward>(), Messages::Error{.Text = "no"});
    EXPECT_EQ(guide->TargetAdvice(), house) << "a refused claim changes nothing";
    guide->ReceiveReward("homesteader");
    Server->Reply(Server->Expect<Messages::ReceiveAdvisorReward>(), Messages::OK{});
    EXPECT_FALSE(guide->TargetAdvice()) << "a claimed reward ends the curriculum";
    TakeErrors();
}

// The menu's badge asks as urgently as what waits: grey for a skill of the target to learn, red for a reward.
TEST_F(Skills, TheGuidesBadgeIsRedOnlyForAWaitingReward) {
    skills->Apply(Record(1, 0, 10));
    auto guide = LearningGuideSystem::Instance();
    // masonry's next level is learnable at this point, yet the badge is off: without a target, a
    // learnable skill does not light it.
    EXPECT_FALSE(guide->Badge.On());
    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
    ASSERT_TRUE(guide->HasLearnableSkillForCurrentTitle());
    EXPECT_TRUE(guide->Badge.On());
    EXPECT_EQ(guide->Badge.GetType(), NotificationType::Normal);
    // A waiting reward outranks the skills still to learn, so Normal becomes Important. The next
    // report, without RemainingRewards, lets it fall back.
    Connections::Frontend().Handle(
        Messages::AdvisorTargets{.Titles = {{"green_thumb", 1.f}}, .RemainingRewards = {"green_thumb"}});
    EXPECT_EQ(guide->Badge.GetType(), NotificationType::Important);
    Connections::Frontend().Handle(Messages::AdvisorTargets{.Titles = {{"green_thumb", 1.f}}});
    EXPECT_EQ(guide->Badge.GetType(), NotificationType::Normal) << "the reward taken, the target's skills remain";
    // Clearing the target puts the badge out at once, with no message from the server in between.
    guide->ClearTargetAdvice();
    EXPECT_FALSE(guide->Badge.On());
}

// A failed action's detail: its chance, then the skill category's level and the ability's value that it rested on.
TEST_F(Skills, AnActionsDetailNamesItsChanceSkillAndAbility) {
    using Derived = Shared::Ability::Derived;
    skills->Apply(Record(1, 0, 10, 7));
    Messages::Statistics statistics{.Level = 10};
    // The value is cut to a whole number for display: 12.8 is expected as 12, where rounding would
    // give 13.
    statistics.DerivedsAbilities[Derived::Gathering] = 12.8f;
    Connections::Frontend().Handle(statistics);

    const std::string category = LocalizeUtil::Get(Category::Constructing);
    const std::string ability = L10N::T::GetName(Derived::Gathering);
    // A category or ability that is Invalid is left out of the text. One that is named but has no
    // value yet is still printed, with 0, as Farming and Mining show. The chance comes first as a
    // percentage, 0.42 giving 42%, and single spaces join the parts.
    const struct {
        Messages::ActionInfo Info;
        std::string Expected;
    } cases[] = {
        {{.RelatedCategory = Category::Invalid, .SuccessRatio = 0.42f, .RelatedAbility = Derived::Invalid}, "42%"},
        {{.RelatedCategory = Category::Constructing, .SuccessRatio = 0.5f, .RelatedAbility = Derived::Invalid},
         Concat("50% ", category, ": 7")},
        {{.RelatedCategory = Category::Invalid, .SuccessRatio = 1, .RelatedAbility = Derived::Gathering},
         Concat("100% ", ability, ": 12")},
        {{.RelatedCategory = Category::Farming, .SuccessRatio = 0, .RelatedAbility = Derived::Mining},
         Concat("0% ", LocalizeUtil::Get(Category::Farming), ": 0 ", L10N::T::GetName(Derived::Mining), ": 0")},
    };
    for (const auto& each : cases) EXPECT_EQ(ItemUtil::ActionInfoDetailString(each.Info), each.Expected);
}

} // namespace
} // namespace Tarvish::Testing
