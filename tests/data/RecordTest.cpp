/*
 * Checks what the table rows and single records make of their JSON: what absent, null, repeated
 * and unknown values turn into, what is worked out on installation, and which row a lookup picks.
 * InstallTable replaces a whole table under its path, and the static lookups of the row types then
 * see the new rows. ReadRecord builds one record without touching a table, and Failure returns the
 * message of a record that cannot be read. Installed tables stay for the rest of the process, so a
 * test should install the rows it looks up and not count on those of another.
 */
#include "TableFixtures.h"

#include "data/constants/ConstantPet.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Crops.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "data/pets/PetSkills.h"
#include "data/player/Fatigue.h"
#include "data/player/PlayerActions.h"
#include "data/player/StatusEffects.h"
#include "data/progress/DerivedRewards.h"
#include "data/progress/Encyclopedia.h"
#include "data/progress/Modifiers.h"
#include "data/progress/Pioneer.h"
#include "data/progress/Research.h"
#include "data/progress/Skills.h"
#include "data/progress/Story.h"
#include "data/social/Factions.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/InteriorEffects.h"
#include "data/util/TableHost.h"
#include "engine/base/Strings.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/pets/PetCages.h"

#include <gmock/gmock.h>

namespace Tarvish::Yaml {
namespace {

using Shared::Region::Biome;

TEST(ItemTables, PrototypeIsTheFirstWhoseRangeHoldsTheLevel) {
    InstallTable("/assets/item/prototype_data", R"({"none": [], "axe": [
        {"min_level": 1, "max_level": 10, "icon": "stone"}, {"min_level": 10, "max_level": 20, "icon": "iron"}]})");
    // Both ends of a range belong to it, so level 10 lies in both rows and their order decides.
    // Level 11 is left to the second row, and 21 is beyond both.
    EXPECT_EQ(PrototypeYaml::GetItemPrototype("axe", 10)->Icon, "stone");
    EXPECT_EQ(PrototypeYaml::GetItemPrototype("axe", 11)->Icon, "iron");
    EXPECT_EQ(PrototypeYaml::GetItemPrototype("axe", 21), nullptr);
    // Without a level the first row is taken, whatever its range.
    EXPECT_EQ(PrototypeYaml::GetItemPrototype("axe")->Icon, "stone");
    EXPECT_EQ(PrototypeYaml::GetItemPrototype("none"), nullptr);
}

TEST(ItemTables, DecorationsAreGatheredByBlueprintFromTheCurrentRecipes) {
    // Recipes "b" and "a" both add to the same blueprint. The result follows the order of the
    // table, cloth before vase, and not the order of the ids.
    InstallTable("/assets/item/recipes", R"({"b": {"add_on": {"table": ["cloth", "color"]}}, "plain": {},
                                             "a": {"add_on": {"table": ["vase"]}}})");
    EXPECT_EQ(*RecipeDict::GetDecorations("table"), (std::vector<Decoration>{{"cloth", "color"}, {"vase"}}));
    // What was gathered from the recipes must go with them. A list kept from the earlier table
    // would still find "table" here.
    InstallTable("/assets/item/recipes", "{}");
    EXPECT_FALSE(RecipeDict::HasDecoration("table"));
}

TEST(ItemTables, NegativeTagsImproveByFalling) {
    // The grade decides the direction: with grade 0 a lower level is better, with grade 2 a higher
    // one.
    InstallTable("/assets/tags",
                 R"({"heavy": {"grade": 0}, "swift": {"grade": 2, "required_performance": "animal_stat"}})");
    // The arguments are the level before and the level after. Falling from 4 to 2 improves "heavy"
    // and worsens "swift", and an unknown tag is judged like an ordinary one, better when it
    // rises.
    EXPECT_EQ(TagYaml::IsTagImproved("heavy", 4, 2), true);
    EXPECT_EQ(TagYaml::IsTagImproved("swift", 4, 2), false);
    EXPECT_EQ(TagYaml::IsTagImproved("unknown", 2, 4), true);
    // An unchanged level is neither better nor worse, which is why the result is optional.
    EXPECT_EQ(TagYaml::IsTagImproved("heavy", 3, 3), std::nullopt);
    // Only "swift" asks for the performance "animal_stat", and that makes it a pet tag.
    EXPECT_EQ(TagYaml::GetPetTags(), std::vector<std::string>{"swift"});
}

TEST(ItemTables, CropRangesSpanItsLevels) {
    // A formula may be given as text or as a plain number, as the fertilizer's 2 shows.
    auto crop = ReadRecord<CropInfo>(
        R"({"grows_until": "level * 60", "required_water": "", "required_fertilizer": 2, "max_level": 5})");
    // The range runs from the formula at level 1 to the formula at the highest level: 1 * 60 = 60
    // and 5 * 60 = 300.
    EXPECT_EQ(crop.TryGetGrowsUntillRange()->Min, 60);
    EXPECT_EQ(crop.TryGetGrowsUntillRange()->Max, 300);
    ASSERT_TRUE(crop.TryGetRequiredWaterRange()) << "an empty formula still stands, at nothing";
    EXPECT_EQ(crop.TryGetRequiredWaterRange()->Max, 0);
    EXPECT_EQ(crop.TryGetRequiredFertilizerRange()->Max, 2);
    // A highest level of 0 is taken as 1, so the range closes to 60 and does not fall to 0.
    crop.MaxLevel = 0;
    EXPECT_EQ(crop.TryGetGrowsUntillRange()->Max, 60);

    const auto thirsty = ReadRecord<CropInfo>(R"({"grows_until": "600", "required_water": "level", "max_level": 3})");
    EXPECT_FALSE(thirsty.TryGetRequiredFertilizerRange()) << "a crop that needs no fertilizer reads all the same";
    EXPECT_EQ(thirsty.TryGetRequiredWaterRange()->Max, 3);
}

TEST(StructureTables, InteriorMinimumsAreWorkedOutOnInstallation) {
    InstallTable("/assets/building/artifact_set_effects",
                 R"({"set": {"a": {"required_stat_factor": 30}, "b": {"required_stat_factor": 20}}})");
    // The smaller of 30 and 20 is kept, as the least that any interior set asks for.
    EXPECT_EQ(ArtifactSetEffectsYaml::Instance()->InteriorSetMinRequiredStatFactor, 20);
    // Without any mood rows the minimum stays at the largest int.
    EXPECT_EQ(ArtifactSetEffectsYaml::Instance()->InteriorMoodMinRequiredStatFactor, std::numeric_limits<int>::max());
}

TEST(StructureTables, AbsentKeysStayAbsentAndEntityTypesAreTheirDigits) {
    // The keys are numbers written as text, and the row's name comes from "__name__" within the
    // row.
    InstallTable("/assets/entity_types/artifact", R"({
        "6001": {"__name__": "hut", "depth_min": 0, "unoccupiable_tiles": [[1, 0], [0, 1]], "bound_radius": 1},
        "6002": {"__name__": "raft"}, "6003": null})");
    const ArtifactPrototype* hut = ArtifactPrototypeDict::Get(6001);
    ASSERT_TRUE(hut);
    EXPECT_EQ(hut->name, "hut");
    EXPECT_EQ(hut->depth_min, 0.0f) << "a minimum of nought is still a minimum";
    // An absent minimum must stay distinct from 0, so the field is optional and has no default
    // number.
    EXPECT_EQ(ArtifactPrototypeDict::Get(6002)->depth_min, std::nullopt);
    EXPECT_EQ(hut->unoccupiable_tiles, (std::vector<std::vector<int>>{{1, 0}, {0, 1}}));
    EXPECT_EQ(hut->bound_radius, 1.0f);
    // A null row is left out of the table, so its lookup finds nothing.
    EXPECT_EQ(ArtifactPrototypeDict::Get(6003), nullptr);
    // Spaces around the digits are ignored, so both keys mean 6001 and the table is refused as
    // naming one type twice.
    EXPECT_THROW(InstallTable("/assets/entity_types/artifact", R"({"6001": {}, " 6001 ": {}})"), JsonError);
    // A key that is not a number is refused as well, and is not skipped.
    EXPECT_THROW(InstallTable("/assets/entity_types/artifact", R"({"hut": {}})"), JsonError);

    InstallTable("/assets/building/artifact_set_effects", R"({
        "mood": {"calm": {"target_prototypes": []}, "warm": {"required_stat_factor": 5}},
        "set": {"kitchen": {"tag_names": {"pot": null, "pan": "Pan"}, "tag_slots": {"pot": 2}}}})");
    const auto& effects = *ArtifactSetEffectsYaml::Instance();
    EXPECT_EQ(effects.InteriorMood.at("calm").TargetPrototypes, std::vector<std::string>{}) << "an empty list: none";
    EXPECT_EQ(effects.InteriorMood.at("warm").TargetPrototypes, std::nullopt) << "no list: all";
    // "calm" names no factor and counts as 0, which is below the 5 of "warm".
    EXPECT_EQ(effects.InteriorMoodMinRequiredStatFactor, 0);
    const ArtifactInteriorSet& kitchen = effects.InteriorSet.at("kitchen");
    ASSERT_EQ(kitchen.TagNames.size(), 2u) << "a tag without a name stays";
    EXPECT_TRUE(kitchen.TagNames.at("pot").IsEmpty());
    EXPECT_EQ(kitchen.TagSlots.at("pot"), 2);
}

TEST(IslandTables, AnIslandOpensAboveTheNextEasierOne) {
    // Rows out of order, two islands sharing a level, one that is not active, and one that carries
    // an "Id" of its own.
    InstallTable("/assets/region_templates", R"({
        "ten": {"active": true, "level": 10, "Id": "other"}, "one": {"active": true, "level": 1},
        "idle": {"level": 3, "AvailableLevel": 40}, "five": {"active": true, "level": 5},
        "uno": {"active": true, "level": 1}})");
    // An active island opens one level above the next easier active one: "five" at 1 + 1 = 2,
    // "ten" at 5 + 1 = 6. Islands of equal level are not easier than each other, so "one" and
    // "uno" both open at 1. The inactive "idle" keeps the 40 from its row and is no step for
    // others, or "five" would open at 4.
    for (const auto& [id, level] : {std::pair{"one", 1}, {"uno", 1}, {"five", 2}, {"ten", 6}, {"idle", 40}}) {
        EXPECT_EQ(RegionTemplateDict::Get(id)->AvailableLevel, level) << id;
        // The key wins over an "Id" written in the row, so "ten" does not become "other".
        EXPECT_EQ(RegionTemplateDict::Get(id)->Id, id);
    }
}

TEST(IslandTables, MajorBiomeIsTheFirstOnLand) {
    using Shared::Survival::FatigueCategory;
    // The river comes first but is water, so the major biome is the snow field. A null list of
    // effects is accepted.
    const auto island =
        ReadRecord<RegionTemplate>(R"({"biome_effects": {"river": null, "snow_field": ["very_cold", "?"]}})");
    EXPECT_EQ(island.MajorBiome(), Biome::SnowField);
    // The river keeps its place at index 0. A category name that is not known reads as Default and
    // does not spoil the row.
    EXPECT_EQ(island.GetRegionBiomes()[1].Categories,
              (std::vector{FatigueCategory::VeryCold, FatigueCategory::Default}));
    // With nothing but water there is no major biome.
    EXPECT_EQ(ReadRecord<RegionTemplate>(R"({"biome_effects": {"lake": []}})").MajorBiome(), Biome::Invalid);
}

TEST(PlayerTables, AttackWarningTurnsWithTheAttacker) {
    // The damage type is left out here, and the warning then has a radius and angles but no
    // rectangle.
    const auto warning = ReadRecord<PlayerActionAttackInfo>(R"({
        "offset": [20, 100], "radius": 150, "angles": [-45, 45], "damage_angle": 5, "attack_time": 0.5})")
                             .MakeAlerted(1000, 2000, 90, 50);
    ASSERT_TRUE(warning);
    // Facing 90, the offset of 20 sideways and 100 forward turns into +100 in x and -20 in y,
    // giving 1100 and 1980. The comparison allows for the rounding of the turn.
    EXPECT_NEAR(warning->Center->x, 1100, 0.01);
    EXPECT_NEAR(warning->Center->y, 1980, 0.01);
    // The attacker's 90 plus the attack's own angle of 5. In the same way the time is the start at
    // 50 plus 0.5.
    EXPECT_EQ(warning->Yaw, 95);
    EXPECT_EQ(warning->AttackTime, 50.5);
    EXPECT_TRUE(warning->Radius && warning->Angles && !warning->RectSizeHalves);

    // With the attacker at the origin, yaw and time 0, only the shape of the warning depends on
    // the record.
    const auto alerted = [](std::string_view json) {
        return ReadRecord<PlayerActionAttackInfo>(json).MakeAlerted(0, 0, 0, 0);
    };
    EXPECT_FALSE(alerted(R"({"damage_type": 1})")->Angles);
    EXPECT_TRUE(alerted(R"({"damage_type": 2, "rect_half_size": [50, 200]})")->RectSizeHalves);
    // A rectangle without width is not shown, though the warning itself still comes.
    EXPECT_FALSE(alerted(R"({"damage_type": 2, "rect_half_size": [0, 200]})")->RectSizeHalves);
    // This damage type gives no warning at all, while the types above give one without some of its
    // parts.
    EXPECT_FALSE(alerted(R"({"damage_type": -1})"));
}

TEST(PlayerTables, AnActionKnowsTheSkillThatGrantsIt) {
    InstallTable("/assets/player/player_battle_actions", R"({"sweep": {"meta": {}}, "punch": {"meta": {}}})");
    // Both rewards name "sweep", but only the one of type 8 makes a skill its parent. "boost", of
    // type 9, is listed first and must be passed over.
    InstallTable("/assets/skill/rewards",
                 R"({"boost": {"type": 9, "action_ids": ["sweep"]}, "learn": {"type": 8, "action_ids": ["sweep"]}})");
    InstallTable("/assets/skill/skills",
                 R"({"2": {"sword": {"base": [{"rewards": ["boost"]}, {"rewards": ["learn"]}]}}})");
    // The level counts from 1 by position in the list. "learn" stands in the second entry, so the
    // level is 2.
    EXPECT_EQ(PlayerActions::Get("sweep")->GetParentSkill(),
              (SkillAddress{Shared::Skill::Category::MeleeCombat, "sword", "base", 2}));
    // No reward names "punch" yet. This empty answer is asked for on purpose, since it too must be
    // given up once the tables change.
    EXPECT_FALSE(PlayerActions::Get("punch")->GetParentSkill());

    // An answer found in skill tables that have since been read again is not kept.
    InstallTable("/assets/skill/rewards", R"({"learn": {"type": 8, "action_ids": ["sweep", "punch"]}})");
    EXPECT_EQ(PlayerActions::Get("sweep")->GetParentSkill()->SkillId, "sword");
    // Moves the reward to another skill. Both actions now have to answer "fist": "sweep" after
    // having answered "sword", and "punch" after having had no skill.
    InstallTable("/assets/skill/skills", R"({"0": {"fist": {"base": [{"rewards": ["learn"]}]}}})");
    EXPECT_EQ(PlayerActions::Get("punch")->GetParentSkill(),
              (SkillAddress{Shared::Skill::Category::Survival, "fist", "base", 1}));
    EXPECT_EQ(PlayerActions::Get("sweep")->GetParentSkill()->SkillId, "fist");
}

TEST(PlayerTables, FatigueRowsLearnTheirCategory) {
    // The row is empty, so its category can come only from the key, here 7.
    InstallTable("/assets/survival/fatigue_categories", R"({"7": {}})");
    EXPECT_EQ(FatigueCategoryYaml::Get(Shared::Survival::FatigueCategory::ScorchingSun)->GetSnakeCase(),
              "scorching_sun");
}

TEST(PlayerTables, StatusEffectsFeedResearchAndPetSkills) {
    InstallTable("/assets/survival/status_effects", R"({
        "fast": [{"min_level": 1, "max_level": 5, "name": "Fast", "icon": "f", "duration": "level * 60"}],
        "calm": [{"min_level": 1, "max_level": 5, "name": "Calm", "icon": "c"}]})");
    // The duration comes from the status effect's formula at the research's level: 3 * 60 = 180.
    EXPECT_EQ(ReadRecord<PersonalResearch>(R"({"effect": {"status_effect_id": "fast", "level": 3}})").Duration(), 180);
    // Level 6 is outside the effect's range of 1 to 5, so no template is found and the duration is
    // 0.
    EXPECT_EQ(ReadRecord<PersonalResearch>(R"({"effect": {"status_effect_id": "fast", "level": 6}})").Duration(), 0);

    const auto skill = ReadRecord<PetActiveSkill>(
        R"({"description": "Runs.", "context": [1, 2, 64], "status_effect": {"gone": 1, "fast": 1, "calm": 2}})");
    // The effects are listed in the order of the record, each with its icon. "gone" is not in the
    // table and is left out without leaving a comma.
    EXPECT_EQ(skill.Description(), "Runs.\n[size=10] [/size]\n[icon=f] Fast, [icon=c] Calm");
    // The numbers are flags joined into one value: 1 + 2 + 64 = 67.
    EXPECT_EQ(static_cast<int>(skill.Context()), 67);
}

TEST(PetTables, AnAnimalTheTableLacksIsNamedByItsNumberAndHasNoModel) {
    InstallTable("/assets/entity_types/animal", R"({"2001": {"name": "Boar", "model_path": "boar/boar_01"}})");
    EXPECT_EQ(AnimalYaml::GetName(2001), "Boar");
    // The prefab path is the row's model path set between a fixed folder and extension. For a
    // missing row nothing is built around the empty path.
    EXPECT_EQ(AnimalYaml::GetPrefabPath(2001), "Models/Animals/boar/boar_01.prefab");
    EXPECT_EQ(AnimalYaml::GetName(2015), "2015");
    EXPECT_EQ(AnimalYaml::GetPrefabPath(2015), "");
    EXPECT_EQ(AnimalYaml::GetModelPath(2015), "");
}

// A status effect's level picks the first of its templates whose range holds it, and that template's formulas are
// worked out at the level: its duration and, in order, the value of each of its effects.
TEST(PlayerTables, AStatusEffectTakesTheFirstTemplateOfItsLevel) {
    // The ranges of "Hot" and "Later" overlap from 8 to 10, where the order of the templates
    // decides.
    InstallTable("/assets/survival/status_effects", R"({
        "warm": [{"min_level": 1, "max_level": 5, "name": "Warm", "duration": "level * 60",
                  "effects": [{"type": 3, "key": "cold_resist", "value": "level * 0.5"},
                              {"type": 1, "key": "hunger", "value": "2"}]},
                 {"min_level": 6, "max_level": 10, "name": "Hot", "duration": "300"},
                 {"min_level": 8, "max_level": 12, "name": "Later"}],
        "gone": null})");
    const auto named = [](int level) -> std::string {
        const auto* found = StatusEffectTemplateYaml::GetStatusEffectTemplate("warm", level);
        return found ? std::string(found->Name) : "none";
    };
    // Covers both ends of each range, the overlap, and the levels just outside: 0 is below the
    // first range and 13 above the last.
    const std::pair<int, const char*> levels[] = {{0, "none"}, {1, "Warm"}, {5, "Warm"},   {6, "Hot"},
                                                  {8, "Hot"},  {10, "Hot"}, {11, "Later"}, {13, "none"}};
    for (const auto& [level, name] : levels) EXPECT_EQ(named(level), name) << "level " << level;
    EXPECT_FALSE(StatusEffectTemplateYaml::GetStatusEffectTemplate("gone", 1));
    EXPECT_FALSE(StatusEffectTemplateYaml::GetStatusEffectTemplate("unknown", 1));

    const StatusEffectTemplate& warm = *StatusEffectTemplateYaml::GetStatusEffectTemplate("warm", 3);
    // The formula is worked out at the level passed in, not at the level the template was found
    // by.
    EXPECT_EQ(warm.GetDuration(3), 180);
    EXPECT_EQ(warm.GetDuration(5), 300) << "the kept formula, at another level";
    using Shared::StatusEffect::EffectType;
    // At level 4 the first value is 4 * 0.5 = 2, and the second is the constant 2.
    const auto effects = warm.GetEffects(4);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(std::tuple(effects[0].Type, effects[0].Key, effects[0].Value),
              std::tuple(EffectType::Modifier, "cold_resist", 2.0f));
    EXPECT_EQ(std::tuple(effects[1].Type, effects[1].Key, effects[1].Value),
              std::tuple(EffectType::Survival, "hunger", 2.0f));
    // "Hot" lists no effects, which gives an empty list and not a failure.
    EXPECT_TRUE(StatusEffectTemplateYaml::GetStatusEffectTemplate("warm", 7)->GetEffects(7).empty());

    EXPECT_THROW(InstallTable("/assets/survival/status_effects", R"({"warm": [], "warm": []})"), JsonError)
        << "an id given twice makes the table unreadable";
}

TEST(PetTables, FoodShortensTamingAndTasks) {
    InstallTable("/assets/pet/pet_task", R"({"dig": {"duration": 40}})");
    const ConstantPet rules{
        .DomesticateProbability = Formula("min(max_prob, current_prob + taste)"),
        .DomesticateTime = Formula("ends_at - food"),
        .TaskTime = Formula("since + total_time - food"),
        .DomesticateDecreaseLimit = 0.3f,
        .PerformanceReference = {{"unused", {"size"}}, {"taste", {"sweet"}}, {"food", {"energy", "health"}}},
    };
    // A meal is a function from an attribute to its amount. "taste" becomes 0.25, and "food"
    // becomes 5 + 5 = 10 from energy and health.
    const auto meal = [](const std::string& attribute) { return attribute == "sweet" ? 0.25 : 5.0; };
    Messages::DomesticationInfo taming;
    taming.TotalTime = 100;
    taming.DomesticateUntil = 40;
    taming.DomesticationInProgress = true;

    // The lesser of 1 and 0.5 + 0.25, thus 0.75.
    EXPECT_EQ(rules.GetDomesticationProbability(1, 0.5f, meal), 0.75f);
    // The end at 40 less the 10 of food gives 30. Without a meal, food counts as 0 and the end
    // stays at 40.
    EXPECT_EQ(rules.GetDomesticationEndTime(taming, meal), 30);
    EXPECT_EQ(rules.GetDomesticationEndTime(taming), 40);
    EXPECT_FALSE(rules.IsDomesticationTimeFullyModified(taming));
    // The second argument stands in for the end in the record, so a meal's effect can be judged
    // before it is given. The limit is 0.3 * 100 = 30.
    EXPECT_TRUE(rules.IsDomesticationTimeFullyModified(taming, 30));
    // 100 + 40 - 10 = 130, with the 40 taken from the installed task. A task that is not in the
    // table has no end time.
    EXPECT_EQ(rules.GetTaskEndTime({.TaskId = "dig", .Since = 100}, meal), 130);
    EXPECT_FALSE(rules.GetTaskEndTime({.TaskId = "unknown"}, meal));
    // Only names that the taming formulas use are given, so "unused" is missing. They do not come
    // in the order of the reference above.
    EXPECT_EQ(rules.GetDomesticationParameters(), (std::vector<std::string>{"food", "taste"}));
}

// Feeding can cut a taming down to its limit's share of the whole time and no further; one that is not under way is
// never cut short enough.
TEST(PetTables, ATamingIsFullyShortenedAtItsLimitsShare) {
    // The two taming formulas are left out on purpose, for the checks at the end.
    const ConstantPet rules{.TaskTime = Formula("since + total_time"), .DomesticateDecreaseLimit = 0.3f};
    Messages::DomesticationInfo taming;
    taming.TotalTime = 100;
    taming.DomesticateSince = 0;
    taming.DomesticationInProgress = true;
    // The limit is 0.3 * 100 = 30 after the start, and reaching it exactly is enough: 30 and 29
    // count as fully shortened, 31 does not.
    const std::pair<double, bool> ends[] = {{30, true}, {29, true}, {31, false}, {100, false}};
    for (const auto& [end, full] : ends) {
        taming.DomesticateUntil = end;
        EXPECT_EQ(rules.IsDomesticationTimeFullyModified(taming), full) << end;
        // An end passed in and the same end in the record must give the same answer.
        EXPECT_EQ(rules.IsDomesticationTimeFullyModified(taming, end), full) << end;
    }
    taming.DomesticationInProgress = false;
    // Far below the limit of 30, so only the taming not being under way can make the answer false.
    taming.DomesticateUntil = 10;
    EXPECT_FALSE(rules.IsDomesticationTimeFullyModified(taming));
    EXPECT_FALSE(rules.GetTaskEndTime({.TaskId = ""})) << "no task";
    EXPECT_FALSE(rules.GetDomesticationEndTime(taming)) << "no formula";
    EXPECT_EQ(rules.GetDomesticationProbability(1, 0.5f), 0) << "no formula";
}

// An encyclopedia entry's masteries come by ascending level, whatever order the table serves them in, each level's
// choices and each choice's modifiers in the order served.
TEST(ProgressTables, AnEncyclopediaEntrysMasteriesComeByLevel) {
    using Shared::Encyclopedia::EncyclopediaType;
    // Level "10" is served before "5" and would also come first if the keys were compared as text,
    // so this order shows that levels are sorted as numbers.
    InstallTable("/assets/encyclopedia/encyclopedia_items", R"({"0": {
        "carrot": {"max_level": 12, "masteries": {"10": [{"yield": 0.2}], "5": [{"speed": 1}, {"water": 2, "frost": null}]}},
        "leek": {"masteries": {"5": null}},
        "bean": {"masteries": {}},
        "pea": {},
        "gone": null}})");
    using Pairs = std::vector<std::pair<std::string, float>>;
    // Copied into a list of pairs so that the comparison covers the order of the modifiers as well
    // as their values.
    const auto pairs = [](const EncyclopediaItem::Mastery& mastery) { return Pairs(mastery.begin(), mastery.end()); };
    const EncyclopediaItem& carrot = *EncyclopediaItems::Get(EncyclopediaType::Farming, "carrot");
    EXPECT_EQ(carrot.MaxLevel, 12);
    const auto list = carrot.GetMasteryModifiersList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.begin()->first, 5);
    const auto& five = *carrot.GetMasteryModifiers(5);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(pairs(five[0]), (Pairs{{"speed", 1}}));
    EXPECT_EQ(pairs(five[1]), (Pairs{{"water", 2}, {"frost", 0}})) << "a null value is 0";
    EXPECT_EQ(pairs(carrot.GetMasteryModifiers(10)->front()), (Pairs{{"yield", 0.2f}}));
    // A level without an entry gives nothing, and does not fall back to the mastery of level 5.
    EXPECT_FALSE(carrot.GetMasteryModifiers(7));

    const auto* leek = EncyclopediaItems::Get(EncyclopediaType::Farming, "leek");
    // The pointer is there although the level's value is null, which sets it apart from a level
    // that is not listed, as for "pea" below.
    ASSERT_TRUE(leek && leek->GetMasteryModifiers(5));
    EXPECT_TRUE(leek->GetMasteryModifiers(5)->empty()) << "a level without choices";
    EXPECT_TRUE(EncyclopediaItems::Get(EncyclopediaType::Farming, "bean")->GetMasteryModifiersList().empty());
    const auto* pea = EncyclopediaItems::Get(EncyclopediaType::Farming, "pea");
    EXPECT_EQ(pea->MaxLevel, 0);
    EXPECT_FALSE(pea->GetMasteryModifiers(5));
    EXPECT_FALSE(EncyclopediaItems::Get(EncyclopediaType::Farming, "gone"));
    EXPECT_FALSE(EncyclopediaItems::Get(EncyclopediaType::Invalid, "carrot"));

    // A level that is not a number, and a level given twice within one entry. Either makes the
    // whole table unreadable.
    for (const char* wrong :
         {R"({"0": {"a": {"masteries": {"five": []}}}})", R"({"0": {"a": {"masteries": {"5": [], "5": []}}}})"}) {
        EXPECT_THROW(InstallTable("/assets/encyclopedia/encyclopedia_items", wrong), JsonError) << wrong;
    }
    EXPECT_TRUE(EncyclopediaItems::Get(EncyclopediaType::Farming, "carrot")) << "the table read before stays";

    InstallTable("/assets/encyclopedia/encyclopedia_modifiers", R"({"yield": {"icon": "wheat", "name": "Yield"}})");
    const auto* yield = EncyclopediaModifiersYaml::Get("yield");
    ASSERT_TRUE(yield);
    // Types that the row leaves out read as Amount and Add.
    EXPECT_EQ(std::tuple(yield->Icon, yield->IncreaseType, yield->ApplyType),
              std::tuple("wheat", Shared::Ability::IncreaseType::Amount, Shared::Ability::ApplyType::Add));
}

TEST(ProgressTables, ModifierValuesShowWhetherTheyHelp) {
    // The sign is turned for an inverse modifier, so 0.15 shows as "-15%" and -2.5 as "+2.5". An
    // increase type of 1 shows a percentage. Zero is put into none of the patterns.
    const std::tuple<const char*, float, const char*> cases[] = {
        {R"({"increase_type": 1})", 0.15f, "+15%"}, {R"({"increase_type": 1, "inverse": true})", 0.15f, "-15%"},
        {R"({"increase_type": 1})", 0, "0%"},       {"{}", -2.5f, "-2.5"},
        {R"({"inverse": true})", -2.5f, "+2.5"},    {R"({"apply_type": 1})", -3, "=-3"},
    };
    for (const auto& [modifier, value, text] : cases) {
        // The patterns are for a set value, a rise and a fall. With an apply type of 1 the first
        // is used and the number keeps its own sign, hence "=-3".
        EXPECT_EQ(ReadRecord<SkillModifier>(modifier).GetValueString(value, "={0}", "+{0}", "-{0}"), text) << modifier;
    }
}

// A level the table leaves empty needs nothing; a level named twice is a table that cannot be trusted.
TEST(ProgressTables, SkillCategoryLevelsWithoutAValueNeedNothing) {
    const auto category = ReadRecord<SkillCategory>(
        R"({"exp_needed": {"1": 10, "2": null}, "research_times": {"3": 60}, "season": "harvest"})");
    // The null level stays in the map with the value 0 and is not dropped from it.
    EXPECT_EQ(category.ExpNeeded, (OrderedMap<int, int>{{1, 10}, {2, 0}}));
    EXPECT_EQ(category.ResearchTimes, (OrderedMap<int, int>{{3, 60}}));
    EXPECT_EQ(category.Season, "harvest");
    // Only that the read fails is checked here, not the wording of the message.
    EXPECT_FALSE(Failure<SkillCategory>(R"({"exp_needed": {"1": 10, "1": 20}})").empty());
}

TEST(ProgressTables, DerivedRewardsLinkOnlyToWhatThePlayerKnows) {
    using Shared::Faction::RewardType;
    // A host for which any recipe is known, as the link to a recipe depends on the host's answer.
    struct Expert : TableHost {
        bool IsRecipeAvailable(const std::string&) const override { return true; }
    } expert;
    InstallTable("/assets/item/recipes", R"({"rope": {"name": "Rope"}})");
    const DerivedReward rope{.Type = RewardType::DynamicRecipe, .RecipeId = "rope"};
    // Built through the same translation as the result, so the check holds in whatever language is
    // loaded.
    EXPECT_EQ(rope.ToDescription(), L10N::T::_("{0} 제작법 획득", "Rope"));
    TableHost::Install(&expert);
    EXPECT_EQ(rope.ToDescription(), "<ref>ui://Recipe/Crafting/rope,Rope</ref>");
    // The host is a local of this test and must be taken out before it goes.
    TableHost::Install(nullptr);
    // The value is shown with one decimal: 2.24 becomes 2.2.
    EXPECT_EQ(
        (DerivedReward{.Type = RewardType::DynamicModifier, .ModifierId = "luck", .Value = 2.24f}.ToDescription()),
        "luck 2.2");
}

TEST(ProgressTables, ThresholdsAndTalksAreInstalledInAscendingOrder) {
    // The rows are keyed 1, 2, 3 but their values run 30, 10, 20, so keeping the order of the keys
    // would fail the check below.
    InstallTable("/assets/crafting_rewards_datas",
                 R"({"210": {"1": {"required_value": 30}, "2": {"required_value": 10}, "3": {"required_value": 20}}})");
    const auto& thresholds = *DerivedRewardDatas::Get(Shared::Ability::Derived::Weaponcraft);
    ASSERT_EQ(thresholds.size(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(thresholds, {}, &DerivedRewardData::RequiredValue));

    InstallTable("/assets/faction_talks", R"({"2": [{"friendship_point": 300}, {"friendship_point": 100}]})");
    // The talk at 300 is served first, so finding 100 in front shows that talks are sorted by
    // their points.
    EXPECT_EQ(TalksYaml::Get(Shared::Faction::FactionType::TheFirm)->front().FriendshipPoint, 100);
}

TEST(ProgressTables, PioneerGradeFollowsTheUnstableFactor) {
    // Each pair is a grade and the highest factor it covers.
    const auto pioneer = ReadRecord<Pioneer>(R"({"region_access": [[1, 10], [2, 20], [3, 30]]})");
    // The lowest grade whose bound reaches the factor is taken: 10 still fits grade 1, and 11
    // needs grade 2. A factor beyond the last bound gets the highest grade, and a factor of 0
    // gives grade 0, not 1.
    for (const auto& [factor, grade] : {std::pair{0, 0}, {10, 1}, {11, 2}, {31, 3}}) {
        EXPECT_EQ(pioneer.GetAcceptableGrade(factor), grade) << factor;
    }
    EXPECT_EQ(Pioneer{}.GetAcceptableGrade(5), 0);
    // 100 - 120 would be negative, so the remainder stops at 0.
    EXPECT_EQ(PioneerRate{.Point = 100}.GetRemainPoint(120), 0);
    // A point of -1 is not used in the subtraction, which would also end at 0. It gives a very
    // large remainder instead.
    EXPECT_FLOAT_EQ(PioneerRate{.Point = -1}.GetRemainPoint(120), 1.7014117e38f);
}

TEST(ProgressTables, PioneerGradesEndWhereTheNextHasNoPointsAndEachRewardNeedsItsTexts) {
    const auto pioneer = ReadRecord<Pioneer>(R"({"grade_point": {"2": 100, "3": null},
        "daily_cost_exchange_rate": [{"grade": 1, "rates": [{"paid": true, "point": -1, "rate": 0.5}]}]})");
    // Points are listed under the grade they lead to, so the step up from grade 1 is found under
    // "2".
    EXPECT_EQ(pioneer.GetNextGradePoint(1), 100);
    EXPECT_EQ(pioneer.GetNextGradePoint(2), 0) << "a null count is none";
    EXPECT_EQ(pioneer.GetNextGradePoint(3), 0) << "the highest grade";
    ASSERT_TRUE(pioneer.GetPioneerCostExchangeRate(1));
    EXPECT_TRUE(pioneer.GetPioneerCostExchangeRate(1)->Rates.at(0).Paid);
    // Rates are looked up by their grade, and a grade that is not listed has none.
    EXPECT_EQ(pioneer.GetPioneerCostExchangeRate(2), nullptr);
    EXPECT_NE(Failure<Pioneer>(R"({"grade_point": {"2": 100, "2": 200}})"), "");

    // A null list is reported in the same words as a missing one.
    EXPECT_EQ(Failure<PioneerGradeRewards>(R"({"rewards": null})"), "Required property 'rewards' not found in JSON.");
    // The texts are required in each reward, whether the key is absent or null.
    for (const char* reward : {R"({"grade": 1})", R"({"grade": 1, "texts": null})"}) {
        EXPECT_THAT(Failure<PioneerGradeRewards>(Concat(R"({"rewards": [)", reward, "]}")),
                    testing::HasSubstr("Required property 'texts' not found in JSON."))
            << reward;
    }
}

TEST(ProgressTables, ChapterKindAndMovieFollowWhatTheChapterHas) {
    EXPECT_EQ((Chapter{.Image = "dawn"}.GetKind()), Chapter::Kind::Image);
    EXPECT_EQ((Chapter{.Description = "Once"}.GetKind()), Chapter::Kind::Text);
    // Image and description together make the normal kind. Either one alone has a kind of its own.
    EXPECT_EQ((Chapter{.Description = "Once", .Image = "dawn"}.GetKind()), Chapter::Kind::Normal);

    Chapter chapter{.Movie = {{"ko_KR", "korean"}, {"de_DE", ""}, {"en_US", "english"}}};
    EXPECT_EQ(chapter.GetKind(), Chapter::Kind::Movie);
    EXPECT_EQ(chapter.GetMovieUrl("ko_KR"), "korean");
    // The German entry is there but empty, so it counts as missing and the English one takes its
    // place.
    EXPECT_EQ(chapter.GetMovieUrl("de_DE"), "english");
    chapter.Movie.erase("en_US");
    // With English gone too, the remaining movie that has a value is used.
    EXPECT_EQ(chapter.GetMovieUrl("de_DE"), "korean");
}

} // namespace
} // namespace Tarvish::Yaml
