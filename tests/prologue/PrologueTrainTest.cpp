/*
 * Checks the prologue's train ride: scenery, car covers, rain, tunnel lighting, passenger
 * selection and the meal. Many cases call static calculations with fixed numbers and need no
 * scene. The others write a small content file or create a node, call the component under test,
 * run frames where the effect takes time, and then read materials, active flags or the to-do list.
 * The train, guide, to-do and interaction objects are reached through Instance(), so a test sets
 * up the state it relies on, such as the guide file, before it raises anything.
 */
#include "core/text/L10N.h"
#include "data/player/Jobs.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/scenery/ScrollBackgroundController.h"
#include "prologue/selectables/PrologueSelectableEatAndDrink.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "render/materials/BlendUtil.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Player::Job;
using Shared::Skill::Category;
using Selection = PrologueCharacterSelectGroup_PC;

TEST(PrologueTrain, BlocksOfCountryWrapPastTheBound) {
    // The step is 300000 * 0.03 = 9000, so -9950 moves to -18950, past the bound of -12000. Adding
    // 12000 gives -6950, which keeps the overshoot instead of restarting at zero. The next case
    // stops at -2500, short of the bound, and is left as it is.
    EXPECT_FLOAT_EQ(ScrollBackgroundController::Scrolled(-9950, 300000 * 0.03f, -12000), -6950);
    EXPECT_FLOAT_EQ(ScrollBackgroundController::Scrolled(-2000, 500, -12000), -2500);
}

TEST(PrologueTrain, CoversLieACarApartInPairs) {
    std::vector<float> places;
    // The place is the car length times half the index, rounded down: indexes 2 and 3 both give
    // 3700. ElementsAre also fixes the count at seven, so the last cover stands alone at 11100.
    for (int index = 0; index < PrologueTrainManager::CoverCount; ++index)
        places.push_back(PrologueTrainManager::CoverPlace(index, 3700));
    EXPECT_THAT(places, testing::ElementsAre(0, 0, 3700, 3700, 7400, 7400, 11100));
}

TEST(PrologueTrain, ACoverFadesAwayAsThePlayerEntersItsSectionAndBackAsTheyLeave) {
    WriteContent("covered_train.xml",
                 R"(<Node name="Train"><PrologueTrainManager bokeh-effect="Bokeh"/><Node name="Bokeh"/>
  <Node name="train_cover_long"><Node name="Shell" extends="prologue/scene/prop"><MeshRenderer mesh="Models/Prologue/roof"/></Node></Node>
  <Node name="train_cover_short"><Node name="Shell" extends="prologue/scene/prop"><MeshRenderer mesh="Models/Prologue/roof_short"/></Node></Node>
</Node>)");
    ASSERT_TRUE(Templates::Instantiate("covered_train", nullptr));
    // The manager needs a frame to come up and open section 0, the long cover, before its state is
    // read.
    RunFrames();
    PrologueTrainManager& train = *PrologueTrainManager::Instance();
    // Reads the renderer's own material, the one that the fade changes, and looks it up afresh on
    // each call.
    const auto shell = [](int section) -> Material& {
        Node& cover = *Scene::Top().FindDescendant(section == 0 ? "train_cover_long" : "train_cover_short");
        return *cover.Find("Shell")->Get<Renderer>()->OwnMaterials().front();
    };
    // The node is also looked up while it is inactive, so the search has to reach hidden nodes;
    // otherwise this would dereference null once a cover has gone.
    const auto shown = [](int section) {
        return Scene::Top().FindDescendant(section == 0 ? "train_cover_long" : "train_cover_short")->IsActiveSelf();
    };

    // The section the player starts in lifts its cover at once, fading it for a fifth of a second.
    EXPECT_FALSE(train.IsCovered(0));
    RunFor(0.1);
    EXPECT_TRUE(shown(0));
    // Halfway through a fade of 0.2 seconds the alpha is about one half. The wide limits only
    // prove that it is neither untouched nor finished, so a frame more or less does not matter.
    EXPECT_GT(shell(0).MainColor().a, 0.05f);
    EXPECT_LT(shell(0).MainColor().a, 0.95f);
    RunFor(0.15);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(train.IsCovered(1));
    EXPECT_EQ(shell(1).MainColor().a, 1);
    EXPECT_EQ(BlendUtil::GetBlendMode(shell(1)), BlendMode::Opaque);

    // Covering reverses the order of lifting: the node becomes active first, with its alpha still
    // near zero, and then fades in. Activating it at the end would make it pop into view.
    train.SetTrainCover(0);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(train.IsCovered(0));
    EXPECT_LT(shell(0).MainColor().a, 0.05f);
    RunFor(0.25);
    EXPECT_EQ(shell(0).MainColor().a, 1);
    EXPECT_EQ(BlendUtil::GetBlendMode(shell(0)), BlendMode::Opaque) << "solid again once it has come back";

    // Walking back out before a lift has ended keeps the cover.
    train.SetTrainShow(1);
    RunFor(0.1);
    EXPECT_EQ(BlendUtil::GetBlendMode(shell(1)), BlendMode::Transparent);
    // The lift is only half done here. The 0.3 seconds that follow outlast both fades, so a
    // deactivation left pending by the lift would show up as a hidden cover.
    train.SetTrainCover(1);
    RunFor(0.3);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(shell(1).MainColor().a, 1);
}

TEST(PrologueTrain, TheRainWetsOnlyWhatStandsOutInIt) {
    constexpr auto Roof = "shader: Tarvish/World/Prop; _GrainTex: world/surfaces/ground_mask; _MaxWetness: 1";
    WriteContent("rained_on.xml", Concat(R"(<Node name="Train">
  <Node name="Roof" extends="prologue/scene/prop"><MeshRenderer mesh="Models/Prologue/roof" material=")",
                                         Roof, R"("/></Node>
  <Node name="Seat" extends="prologue/scene/prop"><MeshRenderer mesh="Models/Prologue/door"/></Node>
  <Node name="Strap"><MeshRenderer mesh="Models/Prologue/door" material="Models/Animals/materials/hide"/></Node>
  <Node name="Trex" active="false">
    <MeshRenderer mesh="Models/Prologue/door" material="Models/Animals/materials/rained_hide"/>
  </Node>
</Node>)"));
    Node* train = Templates::Instantiate("rained_on", nullptr);
    ASSERT_TRUE(train);
    // The material is fetched anew each time because ApplyWetness can give a renderer a different
    // one; a pointer kept from before the call would go on reading the dry material.
    const auto material = [&](const char* name) {
        return train->FindDescendant(name)->Get<Renderer>()->SharedMaterial();
    };
    const auto wetness = [&](const char* name) { return material(name)->GetFloat("_Wetness"); };
    // Both are taken before any wetness is applied, to tell afterwards which renderer moved to a
    // material of its own and which still shares.
    const auto dryRoof = Material::Load(Roof);
    const auto dryProp = material("Seat");

    PrologueManager::ApplyWetness(*train, 0.5f);
    EXPECT_FLOAT_EQ(wetness("Roof"), 0.5f);
    EXPECT_FLOAT_EQ(wetness("Trex"), 0.5f) << "out of sight too";
    EXPECT_EQ(wetness("Seat"), 0) << "under the roof";
    EXPECT_EQ(wetness("Strap"), 0);
    EXPECT_EQ(material("Seat"), dryProp) << "what stays dry keeps the material that it shares";
    EXPECT_NE(material("Roof"), dryRoof);
    EXPECT_EQ(dryRoof->GetFloat("_Wetness"), 0) << "others that draw with the roof's material stay dry";

    // Zero has to be written like any other amount. If it were skipped as nothing to do, the roof
    // and the inactive Trex would keep 0.5 from the call before.
    PrologueManager::ApplyWetness(*train, 0);
    EXPECT_EQ(wetness("Roof"), 0);
    EXPECT_EQ(wetness("Trex"), 0);
}

TEST(PrologueTunnel, BandsGradeAtTheirMiddlesAndAStrikeFlashesOnceOrTwice) {
    // A band is graded at (index + 0.5) / count: 5.5 / 6 = 0.9167 and 0.5 / 6 = 0.0833. Index 9
    // would give 1.58, which is held at 1.
    EXPECT_NEAR(PrologueTunnelController::BandTime(5, 6), 0.9167f, 1e-4);
    EXPECT_NEAR(PrologueTunnelController::BandTime(0, 6), 0.0833f, 1e-4);
    EXPECT_FLOAT_EQ(PrologueTunnelController::BandTime(9, 6), 1) << "clamped";
    std::set<int> counts;
    // Sweeps the draw from 0 up to 1 and gathers the distinct results. Only 1 and 2 come out, so
    // the upper argument, 3, is exclusive.
    for (float draw = 0; draw < 1; draw += 0.01f) counts.insert(PrologueTunnelController::FlashCount(draw, 1, 3));
    EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST(ProloguePassengers, StandUpBesideTheAisleUnlessAlreadyInIt) {
    // A passenger outside the aisle moves 50 down in x, to height 0 and to 70 on their own side of
    // z = 0, so -138 becomes -70. At z = -40 they are already in the aisle, and the position comes
    // back whole, height included.
    EXPECT_EQ(TriggerPrologueSelectCharacter::CalcDestPos({300, 40, 100}), Vector3(250, 0, 70));
    EXPECT_EQ(TriggerPrologueSelectCharacter::CalcDestPos({300, 40, -138}), Vector3(250, 0, -70));
    EXPECT_EQ(TriggerPrologueSelectCharacter::CalcDestPos({300, 40, -40}), Vector3(300, 40, -40));
}

TEST(ProloguePassengers, ThePCVisitsSeatsColumnByColumnAndWrapsRound) {
    // Columns are 148 wide, truncated toward zero; even columns go up the seats, odd ones down.
    EXPECT_TRUE(Selection::SeatsBefore({10, 0, -50}, {140, 0, 50}));
    EXPECT_TRUE(Selection::SeatsBefore({-100, 0, 10}, {140, 0, 20})) << "-100 is in column 0 too";
    // 150 and 290 both fall in column 1, which is odd, so the higher z comes first. In the next
    // case the column decides before the seat does: z = 500 in column 0 still precedes z = -500 in
    // column 1.
    EXPECT_TRUE(Selection::SeatsBefore({150, 0, 50}, {290, 0, -50}));
    EXPECT_TRUE(Selection::SeatsBefore({140, 0, 500}, {150, 0, -500}));
    EXPECT_FALSE(Selection::SeatsBefore({290, 0, -50}, {150, 0, 50}));

    EXPECT_EQ(Selection::NextIndex(4, 5, true), 0);
    EXPECT_EQ(Selection::NextIndex(0, 5, false), 4);
    EXPECT_EQ(Selection::NextIndex(2, 5, true), 3);
    // With nothing selected yet, even a step backwards starts at the first passenger, not the
    // last.
    EXPECT_EQ(Selection::NextIndex(std::nullopt, 5, false), 0);
}

TEST(ProloguePassengers, TheirCardReadsTheJob) {
    const std::string male = PrologueCharacterSelectGroupBase::CommentKey(Job::Farmer, true);
    const std::string female = PrologueCharacterSelectGroupBase::CommentKey(Job::Farmer, false);
    EXPECT_EQ(male, "#Shared.Player.Job.Farmer_m_description");
    EXPECT_EQ(female, "#Shared.Player.Job.Farmer_f_description");

    Yaml::Job two;
    two.category_levels[Category::Cooking] = 20;
    two.category_levels[Category::Gathering] = 5;
    const std::string names = PrologueCharacterSelectGroupBase::SkillLine(two, {});
    // The expected text goes through the same localisation calls, so the test holds in whatever
    // language is loaded. Argument 0 is the category's name and argument 1 its level.
    EXPECT_EQ(names, L10N::T::_("{1:lv:} {0}", L10N::T::GetName(Category::Cooking), 20) + ", " +
                         L10N::T::_("{1:lv:} {0}", L10N::T::GetName(Category::Gathering), 5));
    const std::string icons = PrologueCharacterSelectGroupBase::SkillLine(two, "[icon={0}:1.5]");
    EXPECT_THAT(icons, testing::StartsWith("[icon="));
    EXPECT_THAT(icons, testing::HasSubstr(", [icon="));
    // A job without skills gives an empty line, with no stray separator.
    EXPECT_EQ(PrologueCharacterSelectGroupBase::SkillLine(Yaml::Job{}, {}), "");
}

// Makes an event that puts a to-do item of the same name on the list, so that raising it leaves a
// trace that Raised can find.
PrologueGuide::Event Marks(std::string name) {
    return {.Name = name, .AddToDo = std::vector<PrologueGuide::AddTodoItem>{{.Id = name, .LocalKey = "#none"}}};
}

// Stays true after the item is completed, since completed items can still be found on the list.
bool Raised(std::string_view event) {
    return PrologueToDoListSystem::Instance()->FindToDo(event) != nullptr;
}

TEST(PrologueMeal, DrinkingFirstAsksForFoodAndEatingThenSendsOnToTheClerk) {
    auto& guide = *PrologueGuideSystem::Instance();
    guide.SetGuideFile({.Events = {Marks("RequireFood"), Marks("RequireDrink"), Marks("RequestFromClerk"), Marks("eat"),
                                   Marks("drink")}});
    // The eat and drink items must be on the list before the meal completes them; otherwise
    // FindToDo would return null below and be dereferenced.
    guide.SetNextGuide("eat");
    guide.SetNextGuide("drink");
    auto& todos = *PrologueToDoListSystem::Instance();
    auto& meal = *Node::Create("Meal")->Add<PrologueSelectableEatAndDrink>();

    meal.DrinkCompleted();
    EXPECT_TRUE(todos.FindToDo("drink")->IsCompleted);
    EXPECT_TRUE(Raised("RequireFood"));
    EXPECT_FALSE(Raised("RequestFromClerk"));

    meal.DrinkCompleted();
    EXPECT_FALSE(Raised("RequireDrink")) << "a second drink raises nothing";

    meal.EatCompleted();
    EXPECT_TRUE(todos.FindToDo("eat")->IsCompleted);
    EXPECT_TRUE(meal.HasEaten() && meal.HasDrunk());
    EXPECT_TRUE(Raised("RequestFromClerk"));
    EXPECT_FALSE(Raised("RequireDrink"));
}

// The ring has let go of the meal by the time its second half is done; a meal that goes after use goes all the same.
TEST(PrologueMeal, AMealThatGoesAfterUseGoesOnceBothAreTaken) {
    // Eating comes first this time, so the half still to be asked for is the drink, and
    // RequireFood is not listed.
    PrologueGuideSystem::Instance()->SetGuideFile({.Events = {{.Name = "RequireDrink"}, {.Name = "RequestFromClerk"}}});
    Testing::WriteContent("meal.xml",
                          R"(<Node><PrologueSelectableEatAndDrink remove-after-interaction="true"/></Node>)");
    auto& meal = *Templates::Instantiate<PrologueSelectableEatAndDrink>("meal");
    // The Ref turns false once the node is destroyed. The meal reference dangles from then on, so
    // only the Ref may be looked at after the last frame.
    const Ref<Node> node = meal.GetNode();
    InteractionSystem::Instance()->LastInteractionTarget = InteractionObject(node.Get());

    meal.EatCompleted();
    EXPECT_TRUE(node) << "half a meal stays";
    meal.DrinkCompleted();
    RunFrames(1);
    EXPECT_FALSE(node);
}

} // namespace
} // namespace Tarvish::Testing
