/*
 * Pins down the pet helper functions that turn taming data into state, colour and ratio, filter
 * food items, compose the info line, and order or collect candidates for special actions. Small
 * builders make the input records, and taming times are set relative to the predicted server time,
 * so the outcome does not depend on when the test runs. Many expected values, such as the pet
 * types, tastes and skill ranks, come from the data tables loaded in SetUp, so a change to those
 * tables can break these tests without any change in the code.
 */
#include "ui/screens/pets/PetUtil.h"
#include "core/text/LocalizeUtil.h"
#include "data/constants/Constants.h"
#include "data/util/Loader.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/text/PresetColor.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::ElementsAre;

// The tests take their time from the predicted server clock, so that an end time built from it can
// be compared with what the helpers see.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// A negative secondsLeft puts the end into the past and describes a taming whose time has run out.
Messages::DomesticationInfo Taming(bool inProgress, double secondsLeft, double total = 100) {
    return {.TotalTime = total, .DomesticateUntil = Now() + secondsLeft, .DomesticationInProgress = inProgress};
}

// The numbers are stored under the given performance id. The default marks the item as pet food;
// another id, as "bread" uses, gives an item with numbers that the food filters must refuse.
ItemData Food(std::string id, std::vector<std::string> tags, OrderedMap<std::string, float> petFood,
              std::string performance = PetUtil::PetFoodPerformance) {
    Messages::Item record{.Id = std::move(id), .Prototype = "berry", .Level = 1};
    for (auto& tag : tags) record.Tags.push_back({.Id = std::move(tag), .Level = 1});
    record.Performance.push_back({.Id = std::move(performance), .Nums = std::move(petFood)});
    return ItemData(record);
}

class PetRules : public testing::Test {
protected:
    void SetUp() override { Yaml::Util::Loader::Load(); }
};

TEST_F(PetRules, TamingStatesFollowTheFlagsAndTheClock) {
    const auto running = Taming(true, 25);
    EXPECT_EQ(PetUtil::ConverInfoToStatus(running), CageStatus::InProgress);
    // 25 of 100 seconds are left, so the ratio is the share still to go. The tolerance allows for
    // the clock moving on between building the record and reading it.
    EXPECT_NEAR(PetUtil::ConvertInfoToRatio(running), 0.25f, 0.01f);
    EXPECT_EQ(PetUtil::ConverStatusToColor(CageStatus::InProgress), PresetColor::UIDarkOrange);
    const auto gradient = PetUtil::ConverStatusToGradient(CageStatus::InProgress);
    EXPECT_EQ(gradient.first, PresetColor::UIDarkOrange);
    EXPECT_EQ(gradient.second, PresetColor::UIYellow);
    EXPECT_EQ(PetUtil::ConverStatusToSrpite(CageStatus::InProgress), "animal_emoticon_angry");
    EXPECT_FALSE(PetUtil::ConvertInfoToRemainingTime(running, 2, "sec").empty());

    // The record is still flagged as in progress, but its end has passed, and the clock wins: the
    // state is complete, the ratio is a full 1 and no remaining time is shown.
    const auto over = Taming(true, -5);
    EXPECT_EQ(PetUtil::ConverInfoToStatus(over), CageStatus::Complete);
    EXPECT_EQ(PetUtil::ConvertInfoToRatio(over), 1);
    EXPECT_EQ(PetUtil::ConverStatusToSrpite(CageStatus::Complete), "animal_emoticon_happy");
    EXPECT_EQ(PetUtil::ConvertInfoToRemainingTime(over, 2, "sec"), "");

    EXPECT_EQ(PetUtil::ConverInfoToStatus(Taming(false, -5)), CageStatus::Wild);
    // Without a taming in progress the ratio is no longer a share: it is 1 when the end has passed
    // and 0 when it lies ahead, even with 50 of 100 seconds left.
    EXPECT_EQ(PetUtil::ConvertInfoToRatio(Taming(false, -5)), 1);
    EXPECT_EQ(PetUtil::ConvertInfoToRatio(Taming(false, 50)), 0);
    auto kept = Taming(false, 50);
    // The times are those of the unfinished record above, so the flag alone turns the state into
    // domesticated.
    kept.Domesticated = true;
    EXPECT_EQ(PetUtil::ConverInfoToStatus(kept), CageStatus::Domesticated);
    EXPECT_EQ(PetUtil::ConverStatusToColor(CageStatus::None), (Color{1, 1, 1, 1}));
    EXPECT_EQ(PetUtil::GetDomesticPetStatusText(CageStatus::None), "");
}

TEST_F(PetRules, FoodFiltersAskForPetFoodOfAnEatableTag) {
    const auto herb = Food("herb", {"feed_herb"}, {{"vigor", 12}});
    const auto meat = Food("meat", {"feed_carni"}, {{"vigor", 8}});
    const auto bread = Food("bread", {"feed_herb"}, {{"energy", 5}}, "food");
    // An empty tag list accepts pet food of any tag, yet the item must still be pet food, which is
    // why "bread" fails here too.
    const auto any = PetUtil::GetAnimalFoodFilter({});
    EXPECT_TRUE(any(herb));
    EXPECT_TRUE(any(meat));
    EXPECT_FALSE(any(bread));
    const auto herbivore = PetUtil::GetAnimalFoodFilter({"feed_herb"});
    EXPECT_TRUE(herbivore(herb));
    EXPECT_FALSE(herbivore(meat));
    EXPECT_FALSE(herbivore(bread));

    EXPECT_EQ(PetUtil::GetPetFoodEnergy(herb), 12);
    // The energy is read from ordinary food as well, although the filters refuse it. "vigor" and
    // "energy" both count, and an item with neither falls back to the configured default.
    // Rejuvenating days have no such default and read 0 when absent.
    EXPECT_EQ(PetUtil::GetPetFoodEnergy(bread), 5);
    EXPECT_EQ(PetUtil::GetPetFoodEnergy(Food("plain", {}, {})), Yaml::Constants::Instance()->Pet.DefaultFeedEnergy);
    EXPECT_EQ(PetUtil::GetPetFoodRejuvenatingDays(Food("elixir", {}, {{"rejuvenating_days", 3}})), 3);
    EXPECT_EQ(PetUtil::GetPetFoodRejuvenatingDays(herb), 0);
}

TEST_F(PetRules, TamingFoodMustAlsoFeedOneOfTheTamingFormulas) {
    // Affinity speaks to the taming chance and energy to its time; a pet food with neither does not tame.
    const auto sweet = Food("sweet", {"feed_herb"}, {{"affinity", 4}});
    const auto filling = Food("filling", {"feed_herb"}, {{"energy", 6}});
    const auto bland = Food("bland", {"feed_herb"}, {{"vigor", 9}});
    const auto meaty = Food("meaty", {"feed_carni"}, {{"affinity", 4}});
    // Three things are asked for together: pet food, an eatable tag, and affinity or energy.
    // "bland" has the right tag and fails on its numbers, while "meaty" has the right numbers and
    // fails on its tag until the tag list is empty.
    const auto taming = PetUtil::GetDomesticationFoodFilter({"feed_herb"});
    EXPECT_TRUE(taming(sweet));
    EXPECT_TRUE(taming(filling));
    EXPECT_FALSE(taming(bland));
    EXPECT_FALSE(taming(meaty)) << "not of an eatable tag";
    EXPECT_TRUE(PetUtil::GetDomesticationFoodFilter({})(meaty));
}

TEST_F(PetRules, TheInfoLineShowsExperienceOnlyWhileThePetNeedsSome) {
    Messages::Pet pet{.EntityType = 3001};
    pet.Statistics.Level = 5;
    pet.Statistics.Exp = 20;
    pet.Statistics.RequiredExp = 50;
    const std::string level = LocalizeUtil::FormatLevel(5);
    const std::string taste = PetUtil::PetTasteToString("herbivore");
    // Guards the comparisons below, which would prove little about the taste if its text were
    // empty.
    ASSERT_FALSE(taste.empty());
    EXPECT_EQ(PetUtil::GetPetInfoString(pet), level + " <weak>(20/50)</weak>  <bar/>  " + taste);
    // Exp is still 20, so it is the missing requirement that removes the bracket, not missing
    // experience.
    pet.Statistics.RequiredExp = 0;
    EXPECT_EQ(PetUtil::GetPetInfoString(pet), level + "  <bar/>  " + taste);
    pet.EntityType = 9;
    EXPECT_EQ(PetUtil::GetPetInfoString(pet), level + "  <bar/>  ") << "a kind the table lacks has no taste";
}

TEST_F(PetRules, ComparisonsAreAStrictOrderThatKeepsTiesInPlace) {
    using Skill = Messages::PetActiveSkill;
    // A negative result puts the first argument in front. The lower rank comes first, so 10 goes
    // before 14 even with weight 1 against 9; within a rank the heavier one leads, 5 before 1. An
    // unnamed skill goes last whatever its rank and weight.
    const PetUtil::SkillCandidate low{Skill{"a", Shared::Pet::SkillRank(10)}, 1};
    const PetUtil::SkillCandidate heavy{Skill{"b", Shared::Pet::SkillRank(10)}, 5};
    const PetUtil::SkillCandidate high{Skill{"c", Shared::Pet::SkillRank(14)}, 9};
    const PetUtil::SkillCandidate unnamed{Skill{"", Shared::Pet::SkillRank(10)}, 9};
    EXPECT_LT(PetUtil::ActiveSkillCandidateComparison(heavy, low), 0);
    EXPECT_GT(PetUtil::ActiveSkillCandidateComparison(low, heavy), 0);
    EXPECT_LT(PetUtil::ActiveSkillCandidateComparison(low, high), 0);
    EXPECT_GT(PetUtil::ActiveSkillCandidateComparison(unnamed, high), 0);
    // Equal weights are a tie both ways, which a sort may be given.
    EXPECT_EQ(PetUtil::ActiveSkillCandidateComparison(low, low), 0);
    EXPECT_EQ(PetUtil::TagCandidateComparison({"swift", 2}, {"swift", 2}), 0);
    EXPECT_LT(PetUtil::TagCandidateComparison({"swift", 3}, {"swift", 2}), 0);
    // The tag "unknown" goes first although it weighs less, so weight does not decide between
    // these two as it does between two entries of "swift".
    EXPECT_LT(PetUtil::TagCandidateComparison({"unknown", 1}, {"swift", 2}), 0);
    EXPECT_GT(PetUtil::TagCandidateComparison({"", 9}, {"swift", 2}), 0);
}

TEST_F(PetRules, CandidatesFollowTheConditionsAndSortByRank) {
    Messages::Pet runner{.EntityType = 3002};
    // Reduces the candidates to their ranks in the order returned, so ElementsAre checks the
    // selection and the sorting together. The weights are left out.
    auto ranks = [](const std::vector<PetUtil::SkillCandidate>& candidates) {
        std::vector<int> result;
        for (const auto& [skill, weight] : candidates) result.push_back(int(skill.Rank));
        return result;
    };
    // The highest rank wants the swift tag at level 3.
    runner.Stat.Tags["swift"] = 2;
    EXPECT_THAT(ranks(PetUtil::GetActiveSkillCandidates(runner)), ElementsAre(10, 12));
    runner.Stat.Tags["swift"] = 3;
    EXPECT_THAT(ranks(PetUtil::GetActiveSkillCandidates(runner)), ElementsAre(10, 12, 14));
    // A pet that cannot be ridden learns none of the riding actions; an unknown type learns nothing.
    EXPECT_TRUE(PetUtil::GetActiveSkillCandidates(Messages::Pet{.EntityType = 3003}).empty());
    EXPECT_TRUE(PetUtil::GetActiveSkillCandidates(Messages::Pet{.EntityType = 9}).empty());

    std::vector<Messages::PetActiveSkill> learnable;
    PetUtil::FindLearnableSkills(learnable, 3002, false);
    ASSERT_EQ(learnable.size(), 1u);
    EXPECT_EQ(int(learnable[0].Rank), 14);
    // Emptied between the calls, so that the second count covers the second call alone.
    learnable.clear();
    PetUtil::FindLearnableSkills(learnable, 3001, true);
    EXPECT_EQ(learnable.size(), 2u);
}

} // namespace
} // namespace Tarvish
