// The skill screen on a main island: the categories with one chosen that can be researched, one being researched,
// and a category's skills with its tree; the learning guide with a target curriculum; the prompt of a needed skill;
// the question before a skill is unlearned.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/values/Gauge.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/progression/Research.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/research/ResearchGroup.h"
#include "ui/screens/research/ResearchTiersWidget.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/screens/skills/SkillGroup.h"
#include "ui/screens/skills/SkillUntrainConfirm.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Gallery {

namespace {

using Category = Shared::Skill::Category;

Messages::Skills SampleSkills(bool researching) {
    Messages::Skills skills{.SkillPoint = 9};
    skills.SkillList = {{.Category = Category::Constructing, .SkillId = "carpentry", .Levels = {{"__base__", 2}}},
                        {.Category = Category::Constructing, .SkillId = "masonry", .Levels = {{"__base__", 1}}},
                        {.Category = Category::Survival, .SkillId = "toughness", .Levels = {{"__base__", 1}}}};
    const std::pair<Category, int> levels[] = {
        {Category::Survival, 12}, {Category::MeleeCombat, 4}, {Category::Gathering, 15},    {Category::Constructing, 9},
        {Category::Farming, 6},   {Category::Cooking, 3},     {Category::Weaponcrafting, 1}};
    for (const auto& [category, level] : levels) skills.Categories[category] = {.Level = level, .Exp = 40 * level};
    skills.Categories[Category::Constructing].Exp = 900;
    if (researching) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        skills.Categories[Category::Constructing].Researching = Messages::SkillCategoryResearching{
            .StartedAt = now - 100, .EndsAt = now + 3725, .SavedTime = 120, .SkipCost = Gauge::Constant(40, 0, 37)};
    }
    return skills;
}

void PrepareSkills(bool researching) {
    GameManager::ClusterMode = ClusterMode::Online;
    auto region = std::make_shared<Region>();
    region->TemplateId = "pe10gr_1";
    GameManager::Region = region;
    Yaml::Util::Loader::Load();
    Connections::Frontend().Handle(Messages::Statistics{.Level = 30});
    Connections::Frontend().Handle(SampleSkills(researching));
    Connections::Frontend().Handle(SampleSkills(researching));
}

SkillGroup& Prepare(Node& screen, bool researching) {
    PrepareSkills(researching);
    auto& skills = *screen.Get<SkillGroup>();
    skills.Close();
    return skills;
}

void ShowCategory(Node& screen, bool researching) {
    auto& skills = Prepare(screen, researching);
    skills.Open(Category::Constructing);
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

void ShowTree(Node& screen) {
    auto& skills = Prepare(screen, false);
    skills.Open(SkillSystem::Instance()->FindSkill("masonry", "__base__", 2));
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.1);
}

void ShowGuide(Node& screen, bool hint) {
    PrepareSkills(false);
    Connections::Frontend().Handle(Messages::AdvisorTargets{.Titles = {{"homesteader", 0.5f}, {"green_thumb", 1.f}},
                                                            .RemainingRewards = {"green_thumb"}});
    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
    auto& guide = *screen.Get<LearningGuideGroup>();
    guide.Close();
    guide.Open();
    // Choosing the target while the screen is open shows its hints.
    if (!hint) TooltipBase::CloseAll();
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

// The target's second rank of carpentry not yet learned, and within reach: its line offers the rank-up.
void ShowRankUp(Node& screen) {
    PrepareSkills(false);
    auto skills = SampleSkills(false);
    skills.SkillList[0].Levels = {{"__base__", 1}};
    skills.Categories[Category::Constructing].Level = 30;
    Connections::Frontend().Handle(skills);
    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
    auto& guide = *screen.Get<LearningGuideGroup>();
    guide.Close();
    guide.Open();
    TooltipBase::CloseAll();
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

// Another curriculum chosen while one is the target: the player is asked first.
void ShowChangeTarget(Node&) {
    PrepareSkills(false);
    Connections::Frontend().Handle(Messages::TargetTitle{.TitleId = "first_house"});
    if (auto* harvest = StatisticsSystem::Instance()->GetAdvice("first_harvest"))
        LearningGuideSystem::Instance()->SelectCurriculum(*harvest);
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.1);
}

// Unlearning a skill asks with its rows of free, voucher and gem unlearns, their bars in one line.
void ShowUntrain(Node&) {
    PrepareSkills(false);
    if (auto* carpentry = SkillSystem::Instance()->FindSkill("carpentry", "__base__", 2))
        SkillUntrainConfirm::Show(*carpentry, {Forever(), [](std::optional<std::string>) {}});
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.1);
}

// A curriculum's reward as its detail's reward button shows it: no button, since nothing is taken yet.
void ShowAdviceReward(Node& popup) {
    PrepareSkills(false);
    if (auto* house = StatisticsSystem::Instance()->GetAdvice("first_house"))
        popup.Get<ReceiveRewardsPopup>()->ShowAdviceReward(*house, false);
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.1);
}

void ShowResearch(Node& screen) {
    PrepareSkills(false);
    const double now = Connections::Frontend().GetPredictedServerTime();
    Connections::Frontend().Handle(Messages::StatusEffects{
        .EntityId = GameManager::PlayerId,
        ._StatusEffects = {
            {.Id = "study", .EffectId = "gathering_study", .Level = 3, .Since = now, .Until = now + 9000}}});
    const Messages::AvailablePersonalResearch offer{
        .AvailableResearchIds = {"gathering_1", "gathering_2", "gathering_3"},
        .UnavailableResearchIds = {{"gathering_4", 3}}};
    auto& research = *screen.Get<ResearchGroup>();
    // As the offer's answer does, which the sample has no server for.
    research.Page().GetNode()->Get<UIWidget>()->SetAlpha(1);
    research.Page().Set(&offer, true);
    research.Page().Tiers().OnSelectResearch("gathering_3", std::nullopt);
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

const bool registered =
    AddSample(
        "ui/screens/skills/SkillGroup", [](Node& screen) { ShowCategory(screen, false); }, "ready") &&
    AddSample(
        "ui/screens/skills/SkillGroup", [](Node& screen) { ShowCategory(screen, true); }, "researching") &&
    AddSample("ui/screens/skills/SkillGroup", ShowTree, "tree") &&
    AddSample(
        "ui/screens/learningguide/LearningGuideGroup", [](Node& screen) { ShowGuide(screen, false); }, "target") &&
    AddSample(
        "ui/screens/learningguide/LearningGuideGroup", [](Node& screen) { ShowGuide(screen, true); }, "hint") &&
    AddSample("ui/screens/learningguide/LearningGuideGroup", ShowRankUp, "rank_up") &&
    AddSample("ui/screens/messagebox/MessageBox", ShowChangeTarget, "change_target") &&
    AddSample("ui/screens/messagebox/MessageBox", ShowUntrain, "untrain") &&
    AddSample("Popup/ReceiveRewardsPopup", ShowAdviceReward, "advice") &&
    AddSample("ui/screens/research/ResearchGroup", ShowResearch, "offer") &&
    // The server's word that an action needs a skill the player lacks, with the way to the skill.
    AddSample(
        "Popup/ConfirmPopup",
        [](Node&) {
            PrepareSkills(false);
            Connections::Frontend().Handle(
                Messages::SkillNeeded{.SkillId = "masonry", .Level = 3, .SubId = "__base__"});
            for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
        },
        "skill_needed");

} // namespace

} // namespace Tarvish::Gallery
