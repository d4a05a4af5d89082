// The archipelagos and the missions of their islands, read as the gateway serves them: null rows, absent keys and
// empty lists, and the values that fail the whole table.
#include "TableFixtures.h"

#include "data/islands/Archipelagos.h"

#include <gtest/gtest.h>

namespace Tarvish::Yaml {
namespace {

// InstallTable puts a table under its path, and the static Get of the matching dictionary then
// reads from it, so each test installs before it looks up.
constexpr auto TemplatesPath = "/assets/archipelago_templates";
constexpr auto MissionsPath = "/assets/quests/archipelago_todos_client";

TEST(ArchipelagoTables, TemplatesReadTheirStartIslandAndANullOrInactiveOneIsNoneToList) {
    // One full row, one null row and one that leaves out the flag and the start island, to tell a
    // missing row from missing fields.
    InstallTable(TemplatesPath, R"({"a1": {"active": true, "level": 3, "biome": 1, "start_region_template_id": "r1"},
        "t1": null, "quiet": {"level": 2}})");
    const ArchipelagoTemplate* first = ArchipelagoTemplateDict::Get("a1");
    // Stops the test here, as the lines below go through the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Active);
    EXPECT_EQ(first->Level, 3);
    // Compared as a number, because the table writes the biome as 1.
    EXPECT_EQ(static_cast<int>(first->Biome), 1);
    EXPECT_EQ(first->FirstRegionTemplateId, "r1") << "the start island's key is not the field's name";
    // A null template is looked up as none, as a missing key is.
    EXPECT_EQ(ArchipelagoTemplateDict::Get("t1"), nullptr);
    const ArchipelagoTemplate* quiet = ArchipelagoTemplateDict::Get("quiet");
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->Active) << "a template without the flag is not active";
    EXPECT_EQ(quiet->FirstRegionTemplateId, "");
}

TEST(ArchipelagoTables, MissionsReadTheirDialoguesAndToDosUnderBothKeys) {
    // The outer key is the archipelago and the inner one the island, so the mission of "r1" is
    // reached by Get("a1") and then a find in the map it returns.
    InstallTable(MissionsPath, R"({"a1": {"r1": {"clear_point": 100, "title": "섬 탐사", "description": "둘러보기",
        "intro": {"blur": true, "remote": true, "talks": [{"messenger": 2, "message": "안녕", "image": "face",
                                                           "hide_portrait": true}]},
        "outro": {"talks": []},
        "todo_list": {"find_lake": {"point": 60, "subject": "호수 찾기"}, "x1": null}},
        "r2": null}, "t1": null})");
    const auto* islands = ArchipelagoMissionDict::Get("a1");
    ASSERT_NE(islands, nullptr);
    const auto mission = islands->find("r1");
    ASSERT_NE(mission, islands->end());
    EXPECT_EQ(mission->second.ClearPoint, 100);
    EXPECT_EQ(mission->second.Title.ToString(), "섬 탐사");
    EXPECT_EQ(mission->second.Description.ToString(), "둘러보기");
    // The dialogue is optional, so its presence is checked before its fields are read.
    ASSERT_TRUE(mission->second.Intro.has_value());
    EXPECT_TRUE(mission->second.Intro->Blur);
    EXPECT_TRUE(mission->second.Intro->Remote);
    ASSERT_EQ(mission->second.Intro->Talks.size(), 1u);
    const MissionTalk& talk = mission->second.Intro->Talks[0];
    EXPECT_EQ(static_cast<int>(talk.Messenger), 2);
    EXPECT_EQ(talk.Message.ToString(), "안녕");
    EXPECT_EQ(talk.Image, "face");
    EXPECT_TRUE(talk.HidePortrait);
    // An outro with an empty list of talks is still present, unlike one whose key is absent; its
    // missing "blur" reads as false.
    ASSERT_TRUE(mission->second.Outro.has_value());
    EXPECT_TRUE(mission->second.Outro->Talks.empty());
    EXPECT_FALSE(mission->second.Outro->Blur);

    const auto& toDos = mission->second.ToDos;
    // Checked first because at() throws on a missing key.
    ASSERT_TRUE(toDos.contains("find_lake"));
    EXPECT_EQ(toDos.at("find_lake").Point, 60);
    EXPECT_EQ(toDos.at("find_lake").Subject.ToString(), "호수 찾기");
    // A null to-do, like a null island, does not fail the table: the card shows it with no words and no points.
    // Null islands and archipelagos hold no mission.
    const auto none = islands->find("r2");
    // The null island leaves no entry in the map, although its key stands in the table.
    EXPECT_TRUE(none == islands->end());
    const auto* empty = ArchipelagoMissionDict::Get("t1");
    // Either no map or an empty one will do, as both hold no mission; the null test comes first so
    // that the pointer is not followed.
    EXPECT_TRUE(!empty || empty->empty());
}

TEST(ArchipelagoTables, AWordForANumberOrAKeyGivenTwiceFailsTheTable) {
    using Missions = ArchipelagoMissionDict::Document;
    // Failure reads the text as the given type and returns the error, or an empty text when the
    // read succeeds. These checks ask for some error and leave its wording open.
    EXPECT_NE(Failure<ArchipelagoTemplate>(R"({"level": "high"})"), "");
    EXPECT_NE(Failure<ArchipelagoMission>(R"({"clear_point": "many"})"), "");
    EXPECT_NE(Failure<ArchipelagoMission>(R"({"todo_list": {"a": {"point": "some"}}})"), "");
    // A messenger is given by number, as the 2 in the test above, so a word is refused.
    EXPECT_NE(Failure<MissionTalk>(R"({"messenger": "someone"})"), "");
    // A repeated key is refused at each level, here for an island and below for an archipelago, a
    // to-do and a template, even though both of its values are the same empty record.
    EXPECT_NE(Failure<Missions>(R"({"a1": {"r1": {}, "r1": {}}})"), "");
    EXPECT_NE(Failure<Missions>(R"({"a1": {}, "a1": {}})"), "");
    EXPECT_NE(Failure<ArchipelagoMission>(R"({"todo_list": {"x": {}, "x": {}}})"), "");
    EXPECT_NE(Failure<ArchipelagoTemplateDict::Document>(R"({"t1": {}, "t1": {}})"), "");
    // The counterpart to the failures above: an empty record reads without error, so those come
    // from the values and keys given and not from what is left out.
    EXPECT_EQ(Failure<ArchipelagoMission>("{}"), "") << "no key of a mission is required";
}

} // namespace
} // namespace Tarvish::Yaml
