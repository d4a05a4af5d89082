// The constants' sections that must be whole, and the faction talks that are ordered by friendship once installed.
#include "TableFixtures.h"

#include "data/constants/Constants.h"
#include "data/progress/Titles.h"
#include "data/social/Factions.h"
#include "data/social/Timeline.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <gmock/gmock.h>

namespace Tarvish::Yaml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Required keys are checked in the order in which the record lists its fields, not in the order of
// the text, so a record lacking several keys has one fixed message.
TEST(ConstantsSections, TheFirstMissingRequiredKeyInTheTablesOrderFailsTheRead) {
    const char* pet = R"({"domesticate_probability": "max_prob", "domesticate_time": 30, "task_time": "until",
        "battle": {"hungry_ratio_enter_battle": 0.3}, "domesticate_decrease_limit": 0.5,
        "performance_reference": {"x": null}, "reinify_tags": [], "default_feed_energy": 5})";
    // Everything required but "milestone_level" is given; the null inside "performance_reference"
    // is no hindrance.
    EXPECT_EQ(Failure<ConstantPet>(pet), "Required property 'milestone_level' not found in JSON.");
    // The inner record fails while the outer one is still being read, so its key is named although
    // "domesticate_probability" is missing too. The message may hold more than this sentence,
    // hence the substring.
    EXPECT_THAT(Failure<ConstantPet>(R"({"battle": {}})"),
                HasSubstr("Required property 'hungry_ratio_enter_battle' not found in JSON."));
    EXPECT_EQ(Failure<ConstantPet>("{}"), "Required property 'domesticate_probability' not found in JSON.");
    EXPECT_EQ(Failure<SkillUntrain>(R"({"max_count": 3})"), "Required property 'free_count' not found in JSON.");
    EXPECT_EQ(Failure<SkillConstants>(R"({"exp_increase_limit": 1, "research_reduce_time_limit": 0.5})"),
              "Required property 'research_time_reduce' not found in JSON.");
    // A required key with a null value gives the same message as an absent one.
    EXPECT_EQ(Failure<Crack>(R"({"required_voucher_id": null})"),
              "Required property 'required_voucher_id' not found in JSON.");
    EXPECT_NE(Failure<Season2>(R"({"alpha_stone": 70000})"), "");
}

TEST(ConstantsSections, OptionalSectionsReadEmptyAndNullMapValuesKeepTheirKindsZero) {
    // The key that is given reads as usual, and the absent cooltime is 0 without an error.
    EXPECT_EQ(ReadRecord<Taming>(R"({"tamable_hp_rate": 0.4})").TamingCooltime, 0);
    // Two maps with a null value each: the number keeps its key and becomes 0, whereas the record
    // leaves no entry.
    const Season2 season = ReadRecord<Season2>(R"({"resource_quantity": {"lots": null}, "weathers": {"4": null}})");
    ASSERT_TRUE(season.ResourceQuantity.contains("lots"));
    EXPECT_EQ(season.ResourceQuantity.at("lots"), 0);
    // A null record is no entry, as everywhere in the tables.
    EXPECT_FALSE(season.Weathers.contains(4));
    EXPECT_EQ(ReadRecord<WarpAccelerator>("{}").MaxPhase, 0);
    EXPECT_EQ(ReadRecord<Musician>("{}").SlotCount, 0);
    // An enumeration in a map behaves like a number: key 3 stays, and its null value becomes the
    // enumerator value 0.
    const Resistance resistance = ReadRecord<Resistance>(R"({"types_by_biome": {"3": null}})");
    ASSERT_TRUE(resistance.TypeByBiome.contains(static_cast<Shared::Region::Biome>(3)));
    EXPECT_EQ(static_cast<int>(resistance.TypeByBiome.at(static_cast<Shared::Region::Biome>(3))), 0);

    // A number is the simplest formula.
    const char* pet = R"({"domesticate_probability": "max_prob * 2", "domesticate_time": 30, "task_time": "until",
        "battle": {"hungry_ratio_enter_battle": 0.3}, "domesticate_decrease_limit": 0.5,
        "performance_reference": {}, "reinify_tags": ["reins"], "milestone_level": {"10": null},
        "default_feed_energy": 5})";
    const ConstantPet read = ReadRecord<ConstantPet>(pet);
    EXPECT_EQ(read.DomesticateTime.Evaluate<double>(), 30);
    ASSERT_TRUE(read.MilestoneLevel.contains(10));
    // A null list keeps its key too and reads as an empty list.
    EXPECT_TRUE(read.MilestoneLevel.at(10).empty());
}

/// The shipped constants with some sections left out and others put in their place.
std::string ShippedConstants(std::initializer_list<std::string_view> leftOut, std::string_view replaced = "{}") {
    const JsonValue shipped = JsonValue::Parse(Content::Read("offline/assets/constants.json").value());
    // Built up from an empty object by copying the sections to keep, so leaving one out is a
    // matter of not copying it.
    JsonValue constants = JsonValue::Parse("{}");
    for (const auto& [key, value] : shipped.Members())
        if (std::ranges::find(leftOut, key) == leftOut.end()) constants.Set(key, value);
    const JsonValue replacements = JsonValue::Parse(replaced);
    // Set after the copying, so a replacement wins over the shipped section of the same name. It
    // replaces the section whole: "market": {} keeps none of the shipped fees.
    for (const auto& [key, value] : replacements.Members()) constants.Set(key, value);
    return constants.ToString();
}

TEST(ConstantsSections, EveryTopLevelSectionIsRequiredAndTheFirstMissingInTheTablesOrderIsNamed) {
    // The shipped file must read without error first; otherwise the failures below could not be
    // put down to the section left out.
    EXPECT_EQ(Failure<Constants>(ShippedConstants({})), "");
    EXPECT_EQ(Failure<Constants>(ShippedConstants({"artifact_floor"})),
              "Required property 'artifact_floor' not found in JSON.");
    // "war" is left out as well and listed first here, yet "dash" is named because it comes
    // earlier in the record.
    EXPECT_EQ(Failure<Constants>(ShippedConstants({"war", "dash"})), "Required property 'dash' not found in JSON.");
    EXPECT_EQ(Failure<Constants>(ShippedConstants({}, R"({"dash": null})")),
              "Required property 'dash' not found in JSON.");
    // The fee rates may be absent as a whole, as the empty market below shows, but once given they
    // need both thresholds.
    EXPECT_THAT(
        Failure<Constants>(ShippedConstants({}, R"({"market": {"sales_fee_rates": {"under_threshold": 0.1}}})")),
        HasSubstr("Required property 'over_threshold' not found in JSON."));

    // A formula that cannot be parsed does not fail the read: the text "not ( a formula" passes
    // here along with the rest.
    const auto constants = ReadRecord<Constants>(
        ShippedConstants({}, R"({"market": {}, "artifact_floor": {}, "represent_powers": {"1": {"2": 0.5}, "2": null},
                "repair": {"artifact": {"limit_durability": 0.2, "durability_result": {"failure": "1"}},
                           "item": {"limit_durability": 0.2, "durability_result": {"failure": "1"}},
                           "repair_requirement_perf": "not ( a formula"}})"));
    // The section has to be there, but none of its keys has to: an empty market reads as zeros
    // down to the nested rates.
    EXPECT_EQ(constants.Market.ListingFeeRate, 0);
    EXPECT_EQ(constants.Market.SalesFeeThreshold, 0);
    EXPECT_EQ(constants.Market.SalesFeeRates.UnderThreshold, 0);
    EXPECT_EQ(constants.Market.SalesFeeRates.OverThreshold, 0);
    EXPECT_TRUE(constants.ArtifactFloor.FloorableTypes.empty());
    using Shared::Ability::Derived;
    using Shared::Ability::RepresentType;
    // The outer key "1" is CraftingPower and the inner "2" a derived ability. Comparing floats for
    // equality works because 0.5 is exact in binary.
    EXPECT_EQ(constants.RepresentAbilities.at(RepresentType::CraftingPower).at(static_cast<Derived>(2)), 0.5f);
    // The null under "2" keeps its key with an empty map; had the key been dropped, at() would
    // throw.
    EXPECT_TRUE(constants.RepresentAbilities.at(RepresentType::CollectingPower).empty());
}

TEST(ConstantsSections, RepairRequirementIsItsFormulaCutTowardNoughtAndEachRepairNeedsBothRules) {
    // The formula is pasted into a JSON string as it is, so a case must not contain quotes or
    // backslashes.
    const auto repairWith = [](std::string_view formula) {
        return ReadRecord<Repair>(
            Concat(R"({"artifact": {"limit_durability": 0.2, "durability_result": {"failure": "1"}},
            "item": {"limit_durability": 0.2, "durability_result": {"failure": "1"}}, "repair_requirement_perf": ")",
                   formula, R"("})"));
    };
    // With a requirement of 10 and a level of 3 the first formula gives 2 × 10 + 3 = 23. The
    // negative case tells cutting from rounding down, which would give -8, and an empty formula
    // counts as 0.
    for (const auto& [formula, required] : std::vector<std::pair<std::string_view, int>>{
             {"2 * repair_requirement + level", 23}, {"7.9", 7}, {"-7.9", -7}, {"", 0}}) {
        EXPECT_EQ(repairWith(formula).GetRepairRequirementPerformance(10, 3), required) << formula;
    }
    EXPECT_EQ(Failure<RepairItem>(R"({"durability_result": {"failure": "1"}})"),
              "Required property 'limit_durability' not found in JSON.");
    // With both keys missing "durability_result" is named, so it comes before "limit_durability"
    // in the record.
    EXPECT_EQ(Failure<RepairItem>("{}"), "Required property 'durability_result' not found in JSON.");
    EXPECT_EQ(Failure<RepairItem>(R"({"durability_result": null, "limit_durability": 0.2})"),
              "Required property 'durability_result' not found in JSON.");
}

TEST(FactionTalks, EachFactionsTalksAreOrderedByFriendshipOnceInstalled) {
    // The points are given as 300, 100, 200 so that the order must come from sorting at
    // installation. The key "0" is the number of the faction looked up below.
    InstallTable("/assets/faction_talks", R"({"0": [{"friendship_point": 300, "isread": true},
        {"friendship_point": 100, "talks": [{"messenger": 2, "target": 0, "message": "a"}, {"messenger": 2}]},
        {"friendship_point": 200, "IsRead": true}]})");
    const auto* talks = TalksYaml::Get(Shared::Faction::FactionType::ChlorophylForum);
    ASSERT_TRUE(talks);
    std::vector<int> points;
    for (const Talks& talk : *talks) points.push_back(talk.FriendshipPoint);
    EXPECT_THAT(points, ElementsAre(100, 200, 300));
    // Positions are those after sorting: 1 is the talk at 200 points with "IsRead", and 2 the one
    // at 300 with "isread".
    EXPECT_TRUE(talks->at(1).IsRead);
    EXPECT_FALSE(talks->at(2).IsRead) << "only the key written as \"IsRead\" sets the flag";
    // A target of 0 is a messenger like any other and fills the optional; the second line has no
    // target key, and its optional stays empty.
    EXPECT_EQ(talks->at(0).List.at(0).Target, Shared::Faction::Messenger{});
    EXPECT_FALSE(talks->at(0).List.at(1).Target);
    // Factions are keyed by number, and the enumerator's name as a key fails the table.
    EXPECT_NE(Failure<TalksYaml>(R"({"ChlorophylForum": []})"), "");
}

TEST(FactionTalks, TitlesGrantAbilitiesByNumberAndATimelineCategoryNeedsItsName) {
    const Title title = ReadRecord<Title>(R"({"abilities": {"0": 5, "4": null}})");
    // The key "0" is Strength and "4" is Endurance, whose null value reads as 0 and keeps its
    // entry.
    EXPECT_EQ(title.abilities.at(Shared::Ability::Basic::Strength), 5);
    EXPECT_EQ(title.abilities.at(Shared::Ability::Basic::Endurance), 0);
    EXPECT_EQ(Failure<TimelineCategory>("{}"), "Required property 'name' not found in JSON.");
    // With the name given, the next required key is asked for, which shows that "name" comes
    // before "types".
    EXPECT_EQ(Failure<TimelineCategory>(R"({"name": "n"})"), "Required property 'types' not found in JSON.");
}

} // namespace
} // namespace Tarvish::Yaml
