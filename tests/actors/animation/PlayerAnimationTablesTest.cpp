/*
 * Checks the tables that choose a player's clips and motions. Conditions are parsed and scored
 * first; the clip manager then uses such scores to pick a clip for a state, and levels to rank
 * clips. Some tests write small tables of their own before they ask for the manager, while the
 * shipped ones are checked against the real models. The last group covers the motion tables for
 * crafting, gathering, resting and riding, above all what they fall back to when nothing fits.
 */
#include "actors/animation/PlayerAnimationClipManager.h"
#include "actors/player/motions/MotionMap.h"
#include "core/json/Json.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/model/Model.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Arguments = PlayerAnimationConditionArguments;

TEST(PlayerAnimationCondition, ScoresByItsRule) {
    // A mismatch scores -1, but an argument that was not given scores 0, so an unknown fact does
    // not rule a clip out. A speed of 250 against 500 scores the ratio, 0.5, while 1001, just over
    // twice the wanted speed, is a mismatch.
    const struct {
        const char* Type;
        const char* Value;
        Arguments Given;
        float Score;
    } cases[] = {
        {"MoveSpeed", "500", {.MoveSpeed = 250}, 0.5f},
        {"MoveSpeed", "500", {.MoveSpeed = 1001}, -1},
        {"MoveSpeed", "500", {}, 0},
        {"Framework", "ONEHAND|twohand", {.Framework = WeaponFramework::TWOHAND}, 1},
        {"Framework", "ONEHAND|spoon", {.Framework = WeaponFramework::BAREHAND}, -1},
        {"NoSuchType", "bow", {.Framework = WeaponFramework::BOW}, 1},
        {"StandState", "Cold", {}, 0},
        {"IsTired", "true", {.IsTired = true}, 1},
        {"IsTired", "perhaps", {.IsTired = true}, -1},
    };
    for (const auto& [type, value, given, score] : cases) {
        PlayerAnimationCondition condition(type, value);
        // The enum given to Init decides which names the type text may stand for, so it has to run
        // before a score or a number is read.
        condition.Init<StateClipCondition>();
        EXPECT_FLOAT_EQ(condition.GetContionValue(given), score) << type << " " << value;
    }

    PlayerAnimationCondition("4", "true").Init<StateClipCondition>();
    // The message has no space between the text and "is", and the search has to match that.
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("4is not properly parsed!"));
}

TEST(PlayerAnimationCondition, TurnsItsTextsIntoTheNumbersThatTheMotionsCompare) {
    using Values = std::vector<int>;
    // Names parse without regard to case, and "|" separates several values. An unknown name such
    // as "spoon" stays in the list as -1, so the others keep their places. A flag is 1 for "true"
    // and 0 for any other text tried here, and a number that cannot be read is 0.
    const struct {
        const char* Type;
        const char* Value;
        int ConditionType;
        Values Parsed;
    } cases[] = {
        {"IsMoving", "True", 3, {1}},
        {"IsMoving", "yes", 3, {0}},
        {"Framework", "ONEHAND|bow|spoon", 0, {1, 3, -1}},
        {"StandState", "hiding|Hot", 1, {3, 5}},
        {"NoSuchType", "twohand", 0, {2}}, // an unknown type reads as the weapon's family
        {"7", "250", 7, {250}},            // a number names the type as well as its name does
        {"Random", "many", 8, {0}},
    };
    for (const auto& [type, value, conditionType, parsed] : cases) {
        PlayerAnimationCondition condition(type, value);
        condition.Init<StateClipCondition>();
        EXPECT_EQ(condition.GetConditionType(), conditionType) << type;
        EXPECT_EQ(condition.GetValues(), parsed) << type << " " << value;
    }

    PlayerAnimationCondition finished("OnFinished", "true");
    // Read as a transition's type, "OnFinished" has a number of its own, here 0, which in the
    // table above stands for Framework.
    finished.Init<TransitionCondition>();
    EXPECT_EQ(finished.GetConditionType(), 0);
    EXPECT_TRUE(finished.GetValues().empty()) << "a transition's condition keeps no values";
}

TEST(PlayerAnimationClipManager, DropsInvalidEntriesAndKeepsTheFirstOfAName) {
    // "Hollow" has one clip and its name is empty. Once that entry is dropped the state has
    // nothing left to play, so the manager does not know the state at all.
    Testing::WriteContent("player_animation_state.json", R"([{"State": "Hollow", "Clips": [{"Clip": ""}]},
        {"State": "Sit", "Clips": [
            {"Clip": "A", "Conditions": [null, {"Type": "IsSleep", "Value": "true"}],
             "Transitions": [{"State": "Nowhere"}, {"State": "Stand", "Conditions": [{"Type": "OnFinished"}]}]},
            {"Clip": "B", "Conditions": [{"Type": "IsTired", "Value": "true"}]}]}])");
    Testing::WriteContent("player_animation_clips.json", R"([{"Clip": "A", "Tag": 130}, {"Clip": "A"}, null])");
    Testing::WriteContent("player_animation_tag_level.json", R"({"Run": 1, "Riding": 4, "riding": 9, "Dead": 7})");
    auto& tables = *PlayerAnimationClipManager::Instance();

    EXPECT_EQ(tables.GetPlayerAnimationStateInfo("Hollow"), nullptr);
    EXPECT_EQ(tables.GetPlayerAnimationClip("Sit", WeaponFramework::NONE), "A") << "all fail, so the first";
    // Being tired makes the condition of "B" score 1, while "A" asks for sleep, so the second
    // candidate beats the first.
    EXPECT_EQ(tables.GetPlayerAnimationStateInfo("Sit")->Get({.IsTired = true})->Clip, "B");
    // Level 4 proves two things: the first "A" with its tag is kept over the second, which has
    // none, and "Riding" is kept over the later "riding" with 9.
    EXPECT_EQ(tables.GetTagLevel(tables.GetPlayerAnimationClipInfo("A")), 4);

    const auto* candidate = tables.GetPlayerAnimationStateClipInfo("A", "Sit");
    EXPECT_EQ(candidate->GetParent()->State, "Sit");
    // The transition to "Nowhere" is written first but has no such condition, so the search must
    // return the one to "Stand".
    EXPECT_EQ(tables.GetTransitionCondition(candidate->Transitions, TransitionCondition::OnFinished)->State, "Stand");
}

TEST(PlayerAnimationClipManager, RanksAClipByTheHighestLevelOfItsTags) {
    Testing::WriteContent("player_animation_clips.json", R"([{"Clip": "RunRiding", "Tag": 130},
        {"Clip": "Irrevocable", "Tag": 1}, {"Clip": "IrrevocableOnce", "Tag": 33}, {"Clip": "Untagged"}])");
    Testing::WriteContent("player_animation_tag_level.json", R"({"Run": 1, "Riding": 4, "Irrevocable": -2})");
    auto& tables = *PlayerAnimationClipManager::Instance();
    // Tags are bits, so one clip can carry several: 130 is 128 + 2. The levels are not added up: 1
    // and 4 give 4, not 5. A level of -2 stands when it is alone, but loses to the 0 of a second
    // tag.
    const std::pair<const char*, int> cases[] = {
        {"RunRiding", 4}, {"Irrevocable", -2}, {"IrrevocableOnce", 0}, // a tag without a level of its own counts as 0
        {"Untagged", 0},  {"NoSuchClip", 0},
    };
    for (const auto& [clip, level] : cases)
        EXPECT_EQ(tables.GetTagLevel(tables.GetPlayerAnimationClipInfo(clip)), level) << clip;
}

TEST(PlayerRootMotionPath, InterpolatesAndReadsZeroPastItsEnd) {
    const PlayerRootMotionPath path{.DeltaTime = 0.5f, .Z = {0, 10, 30}};
    // With samples every half second, 0.25 lies halfway between 0 and 10 and gives 5, and 0.75
    // lies between 10 and 30 and gives 20. The movement between them is 15.
    EXPECT_EQ(path.GetDelta(0.25f, 0.75f), Vector3(0, 0, 15));
    // The last sample is still returned a little past the end; further on the value drops to 0.
    EXPECT_EQ(path.GetValue(2.5f, path.Z), 30);
    EXPECT_EQ(path.GetValue(3.2f, path.Z), 0);
}

TEST(ShippedAnimationTables, ChooseTheClipThatSuits) {
    using enum WeaponFramework;
    // The clip need not share the name of the state or the weapon: a tired player with a
    // one-handed weapon at speed 135 gets a barehanded walk from "Run". A player without a weapon
    // framework gets the barehanded clips.
    const struct {
        const char* State;
        Arguments Given;
        const char* Clip;
    } cases[] = {
        {"Stand", {.Framework = NONE, .StandState = StandStateEnum::Stand}, "Barehand_Stand"},
        {"Stand", {.Framework = ONEHAND, .StandState = StandStateEnum::None}, "Onehand_Stand"},
        {"Stand", {.Framework = ONEHAND, .StandState = StandStateEnum::Cold}, "Barehand_Stand_Cold"},
        {"Run", {.Framework = NONE, .MoveSpeed = 375}, "Barehand_Run"},
        {"Run", {.Framework = ONEHAND, .MoveSpeed = 600}, "Onehand_Run"},
        {"Run", {.Framework = ONEHAND, .IsTired = true, .MoveSpeed = 135}, "Barehand_Walk_Tired"},
        {"Water_Swim", {.IsInWater = true}, "Water_Wade"},
        {"Water_Swim", {.IsInWater = true, .IsSwimming = true}, "Water_Swim"},
    };
    auto& tables = *PlayerAnimationClipManager::Instance();
    for (const auto& [state, given, clip] : cases)
        EXPECT_EQ(tables.GetPlayerAnimationStateInfo(state)->Get(given)->Clip, clip);
}

TEST(ShippedAnimationTables, NameOnlyClipsThatBothFiguresHaveWithEveryBoneKeyed) {
    auto& tables = *PlayerAnimationClipManager::Instance();
    // A state may name only clips that have a row in the clip table, since tag and length are
    // looked up there.
    for (const auto& state : tables.States()) {
        for (const auto& candidate : state.Clips)
            EXPECT_NE(tables.GetPlayerAnimationClipInfo(candidate.Clip), nullptr) << candidate.Clip;
    }
    for (const auto& [prefix, file] : {std::pair("M_", "Models/PC/Male/_anim/m_reference_clips"),
                                       std::pair("F_", "Models/PC/Female/_anim/f_reference_clips")}) {
        const auto model = Model::Load(file);
        for (const auto& row : tables.Clips()) {
            // Rows hold the name without the figure's prefix, so "Onehand_Run" is looked up as
            // "M_Onehand_Run" and "F_Onehand_Run".
            const auto clip = model->FindClip(prefix + row.Clip);
            ASSERT_NE(clip, nullptr) << row.Clip;
            // A row has one length for both figures, so the male and the female clip must last
            // equally long.
            EXPECT_FLOAT_EQ(clip->Length, row.Length) << row.Clip;
            // One track for each node: a clip with fewer would leave some bones without keys.
            EXPECT_EQ(clip->Tracks.size(), model->Nodes.size()) << row.Clip;
        }
    }
}

// Sowing, watering, sprinkling and taking a structure down play these while their gauge runs.
TEST(ShippedAnimationTables, HaveTheMotionsThatFieldsAndRemovalsPlay) {
    auto& tables = *PlayerAnimationClipManager::Instance();
    for (const char* clip : {"Farming_Gather", "Farming_Water", "Farming_sprinkler", "Barehand_Destroy",
                             "Onehand_Destroy", "Twohand_Destroy"})
        EXPECT_NE(tables.GetPlayerAnimationClipInfo(clip), nullptr) << clip;
}

TEST(MotionTables, CraftAndBuildChooseByTheMaterialsTags) {
    const auto craft = Json::Parse<MotionInfo::Craft>(R"({"defaultMotion": "Sit", "motions": {"Anvil": {
        "default": [{"Tags": ["iron"], "Motion": ["Hammer", "sledge"]}, {"Motion": ["Tap"]}],
        "sword": [{"Tags": ["gold"], "Motion": ["Gild"]}]}}})");
    const MotionInfo::Names iron{"iron"}, wood{"wood"};
    // "big_anvil_01" finds the entry "Anvil" by a part of its name, ignoring case. "nail" has no
    // list of its own, so the "default" list is used, and the tag "iron" picks its first rule.
    EXPECT_EQ(craft.Get("nail", "big_anvil_01", &iron), (MotionInfo::WorkMotion{"Hammer", "sledge"}));
    // Wood does not meet the rule that asks for iron, so the rule without tags applies.
    EXPECT_EQ(craft.Get("nail", "anvil", &wood).Motion, "Tap");
    EXPECT_EQ(craft.Get("", "anvil", &wood).Motion, "Hammer") << "without a recipe nothing is scored";
    // "long_sword" finds the "sword" list, whose one rule asks for gold. When it fails, the result
    // is the table's defaultMotion and not the "default" list of the anvil.
    EXPECT_EQ(craft.Get("long_sword", "anvil", &iron).Motion, "Sit");
    EXPECT_EQ(craft.Get("nail", "loom", &iron).Motion, "Sit");
    // Tags may be left out altogether by passing null.
    EXPECT_EQ(MotionInfo::MotionMap::Instance().GetBuildMotion("log_house_01", nullptr).Motion, "Onehand_Chop");
}

TEST(MotionTables, GatheringTakesTheHighestPositiveScore) {
    const auto table = Json::Parse<MotionInfo::Gathering>(R"({"defaultMotion": "Pick", "motions": [
        {"tool": ["axe"], "resource": ["log"], "motion": "Chop"}, {"type": [7], "motion": "Shake"},
        {"animal": [], "motion": "Skin"}]})");
    // The tool is compared without regard to case, and the type 8 does not fit the second rule, so
    // the first one wins.
    EXPECT_EQ(table.Get({.ToolTag = "AXE", .Resource = "log", .NaturalType = 8}), "Chop");
    // Both rules fit now, and a matching natural type outweighs a matching tool and resource
    // together.
    EXPECT_EQ(table.Get({.ToolTag = "axe", .Resource = "log", .NaturalType = 7}), "Shake");
    // An empty animal list stands for any animal, and this too outweighs tool and resource.
    EXPECT_EQ(table.Get({.ToolTag = "axe", .Resource = "log", .AnimalType = 2001}), "Skin");
    // The axe fits the first rule but the leaf does not, and one wrong resource is enough to rule
    // it out.
    EXPECT_EQ(table.Get({.ToolTag = "axe", .Resource = "leaf"}), "Pick");
}

TEST(MotionTables, InteractionsAndRidesFallBack) {
    const auto rest = Json::Parse<MotionInfo::InteractionMotions>(R"({"default_motions": ["Squat"],
        "motions": {"bed": {"default": ["Lie"], "common": ["Perch"], "left": ["LieLeft"]}}})");
    // "straw_bed" finds "bed" by a part of its name. No attach point gives the "default" list, a
    // known one its own list, and an unknown one such as "roof" gives "common".
    for (const auto& [attach, clip] : {std::pair("", "Lie"), {"left", "LieLeft"}, {"roof", "Perch"}})
        EXPECT_EQ(rest.Get("straw_bed", attach), clip);
    EXPECT_EQ(rest.Get("stool", ""), "Squat");

    const auto ride = Json::Parse<MotionInfo::Ride>(R"({"default_motion_set_name": "low",
        "motions": {"ox": "high", "cart": "broken"},
        "motion_sets": {"low": {"mount": "Step"}, "high": {"mount": "Climb"}, "broken": {"run_mount": ""}}})");
    EXPECT_EQ(ride.Get("musk_ox").Mount, "Climb");
    // The set "broken" exists but has no mount motion, so that motion is taken from the default
    // set "low".
    EXPECT_EQ(ride.Get("cart").Mount, "Step");
}

} // namespace
} // namespace Tarvish
