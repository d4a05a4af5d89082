/*
 * Installs a small table of moods and sets, then checks which rows the interior lists give for a
 * building and in what order. Each test has to install the table before it asks for rows, since
 * the lists read it from the registry.
 */
#include "core/json/Json.h"
#include "data/structures/InteriorEffects.h"
#include "data/util/TableRegistry.h"
#include "ui/screens/structures/interior/InteriorMood.h"
#include "ui/screens/structures/interior/InteriorSet.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

void InstallInteriors(std::string_view document) {
    const Yaml::Util::TableEntry* table = Yaml::Util::TableRegistry::Find("/assets/building/artifact_set_effects");
    ASSERT_NE(table, nullptr);
    table->Install(JsonValue::Parse(document));
}

constexpr std::string_view Interiors = R"({
    "mood": {"a": {"total_level": 6}, "b": {"total_level": 4}, "empty": {"total_level": 0},
             "elsewhere": {"total_level": 2, "target_prototypes": ["tent"]}, "c": {"total_level": 10}},
    "set": {"bed": {"tag_slots": {"bed": 1}}, "dining": {"tag_slots": {"table": 1, "chair": 2}},
            "tent_only": {"tag_slots": {"bed": 1}, "target_prototypes": ["tent"]}}})";

// Writes each row as current/total, so that one comparison covers the values and the order.
std::vector<std::string> MoodNames(const std::vector<ArtifactInteriorMoodItem::Info>& rows) {
    std::vector<std::string> levels;
    for (const auto& row : rows)
        levels.push_back(std::to_string(row.Current) + "/" + std::to_string(row.Mood->TotalLevel));
    return levels;
}

} // namespace

TEST(InteriorMood, FullestFirstWithTiesInTheTablesOrderAndAMoodOfNoLevelsFull) {
    InstallInteriors(Interiors);
    // The levels name "b" before "a", so a tie kept in this order would show. Both are half full,
    // 3/6 and 2/4, and the table's order puts "a" first; "c" follows with 1/10.
    const Messages::ArtifactMood mood{.TagLevels = {{"b", 2}, {"a", 3}, {"c", 1}, {"elsewhere", 2}}};
    const auto rows = ArtifactInfoContextInteriorMood::EnumerateItemInfo(mood, "house_modular");
    // "empty" needs no level, so it counts as full instead of dividing by nothing; "elsewhere" is for tents only.
    EXPECT_EQ(MoodNames(rows), (std::vector<std::string>{"0/0", "3/6", "2/4", "1/10"}));
    EXPECT_TRUE(ArtifactInfoContextInteriorMood::EnumerateItemInfo(std::nullopt, "house_modular").empty());
}

TEST(InteriorSet, MorePiecesPlacedFirstAndOnlyTheBuildingsOwnSets) {
    InstallInteriors(Interiors);
    // "bed" stands before "dining" in the table, so the two placed pieces are what bring "dining"
    // to the top. "tent_only" has a piece placed as well, but the building is no tent.
    const Messages::ArtifactSet set{.TagSlots = {{"dining", {"chair", "table"}}, {"tent_only", {"bed"}}}};
    const auto rows = ArtifactInfoContextInteriorSet::EnumerateItemInfo(set, "house_modular");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Count(), 2);
    EXPECT_EQ(rows[0].TagName("chair"), "");
    // A set with nothing placed is still listed, with no list of placed pieces.
    EXPECT_FALSE(rows[1].CurrentTagIds);
}

} // namespace Tarvish::Testing
