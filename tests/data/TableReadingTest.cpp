// How a table's JSON becomes records: nulls, missing and repeated keys, numbers given as text, nested lists.
#include "TableFixtures.h"

#include "core/formatting/Format.h"

#include "data/economy/Vouchers.h"
#include "data/islands/Archipelagos.h"
#include "data/items/PerformanceVisibility.h"
#include "data/pets/PetSkills.h"
#include "data/pets/Pets.h"
#include "data/player/PlayerActions.h"
#include "data/progress/Advices.h"
#include "data/progress/Pioneer.h"
#include "data/progress/Quests.h"
#include "data/shop/Contents.h"
#include "data/social/Factions.h"
#include "data/social/PushSettings.h"

#include <gmock/gmock.h>

namespace Tarvish::Yaml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TableReading, ScalarsConvertByTheKindOfTheirField) {
    // Text is trimmed before it is read as a number, and a comma in it counts as a thousands
    // separator, so "1,000.5" is 1000.5. The enum takes its number even when that number is
    // quoted. HungryRequired ends as infinity because 1e39 is past the largest float, about
    // 3.4e38: the overflow is no error.
    const PetTask task = ReadRecord<PetTask>(R"({"exp": " -7 ", "unlock_level": 2.5, "duration": "1,000.5",
        "hungry_required": 1e39, "type": "1", "name": "먹이 찾기", "icon": 1.0})");
    EXPECT_EQ(task.Exp, -7);
    // A fraction read into an integer goes to the nearest whole number, and a tie goes to the even
    // one: 2.5 gives 2 here, while 3.5 gives 4 below. Cutting or rounding half up would each break
    // one of the two.
    EXPECT_EQ(task.UnlockLevel, 2);
    EXPECT_EQ(task.Duration, 1000.5f);
    EXPECT_TRUE(std::isinf(task.HungryRequired));
    EXPECT_EQ(task.Type, Shared::Animal::PetTaskType::Training);
    EXPECT_EQ(task.Icon, "1");
    EXPECT_EQ(ReadRecord<PetTask>(R"({"exp": 3.5, "unlock_level": true})").Exp, 4);
    EXPECT_EQ(ReadRecord<PetTask>(R"({"unlock_level": true})").UnlockLevel, 1);

    // A flag takes text with blanks around it and in capitals, and a number counts as true unless
    // it is zero, so -3 is true and 0.0 false.
    const Pet pet =
        ReadRecord<Pet>(R"({"type": 0.00001, "is_ridable": " TRUE ", "is_fightable": -3, "is_craft": 0.0})");
    EXPECT_EQ(pet.Type, "1E-05");
    EXPECT_TRUE(pet.IsRidable && pet.IsFightable && !pet.IsCraft);
    EXPECT_EQ(ReadRecord<Pet>(R"({"type": true})").Type, "True");
    // A number read into a text field is written anew with up to 15 significant digits, not copied
    // from the document. So 123456789012345.6, which has 16, is rounded to 123456789012346, and
    // -2.50 loses its last zero. Exponents begin at 1E+15 on the large side and below 0.0001 on
    // the small side.
    for (const auto& [number, text] : {std::pair("1e15", "1E+15"), std::pair("123456789012345.6", "123456789012346"),
                                       std::pair("0.0001", "0.0001"), std::pair("-2.50", "-2.5")}) {
        // The doubled braces are the format's escape for single ones. The number goes in without
        // quotes, so the reader meets a JSON number and not text.
        EXPECT_EQ(ReadRecord<Pet>(Strings::Format(R"({{"type": {0}}})", number)).Type, text) << number;
    }
    // 5000000000 does not fit in 32 bits, so this also holds the field to a wider integer.
    EXPECT_EQ(ReadRecord<MoneyContent>(R"({"amount": "5000000000"})").amount, 5'000'000'000);

    // Quoted text is read more strictly than a bare value: 2.5 is rounded for an integer, but
    // "12.0" and "1e3" are refused, and a flag takes a number but not "1" or "yes". The last case
    // is a bare number, 3e9, above 2147483647, the top of a signed 32-bit integer.
    for (const char* pet : {R"({"vehicle_entity_type": "12.0"})", R"({"vehicle_entity_type": "1e3"})",
                            R"({"is_ridable": "yes"})", R"({"is_ridable": "1"})", R"({"vehicle_entity_type": 3e9})"}) {
        EXPECT_NE(Failure<Pet>(pet), "") << pet;
    }
    // An enum is its number, never its name.
    EXPECT_NE(Failure<PetTask>(R"({"type": "Training"})"), "");
}

TEST(TableReading, NullAndMissingKeysKeepTheDefaultAndTheLastValueWins) {
    // A null is passed over instead of being stored, so the null after "stamina": 3 does not undo
    // the 3. The unknown key is skipped with all it holds: the "icon" nested in it must not reach
    // the record's own icon. The repeat rule holds inside the nested slot too, where 5 replaces 2.
    const PlayerActionMeta meta = ReadRecord<PlayerActionMeta>(
        R"({"playback_rate": null, "stamina": 3, "stamina": null, "icon": "a", "icon": "b", "unknown": {"icon": [["c"]]},
            "slot": {"id": 2, "id": 5}})");
    EXPECT_FALSE(meta.PlaybackRate);
    EXPECT_EQ(meta.Stamina, 3);
    EXPECT_EQ(meta.Icon, "b");
    EXPECT_EQ(meta.Slot->Id, 5);
    EXPECT_EQ(ReadRecord<PlayerActionMeta>(R"({"playback_rate": 0.5})").PlaybackRate, 0.5f);

    EXPECT_EQ(Failure<PlayerAction>("{}"), "Required property 'meta' not found in JSON.");
    // A required key given as null counts as missing and fails with the same message as an absent
    // one.
    EXPECT_EQ(Failure<PlayerAction>(R"({"meta": null, "attack_info": []})"),
              "Required property 'meta' not found in JSON.");
    EXPECT_EQ(Failure<Voucher>(R"({"name": null})"), "Required property 'name' not found in JSON.");
}

// What an action blocks is keyed by the kind's number; a kind without a time blocks for none, and a kind named twice
// or an action id given twice makes the table unreadable.
TEST(TableReading, AnActionsBlockedKindsAreKeyedByNumberAndEachOnce) {
    using Shared::Battle::ProhibitType;
    // The kind "2" still gets an entry, with the time 0; at() would throw if its null had dropped
    // it. This differs from dictionaries of records, where a null leaves no entry.
    const auto meta = ReadRecord<PlayerActionMeta>(R"({"prohibited_time": {"1": 0.5, "2": null}})");
    EXPECT_EQ(meta.ProhibitedTime.at(ProhibitType::SkillAttack), 0.5f);
    EXPECT_EQ(meta.ProhibitedTime.at(ProhibitType::Defense), 0);
    // Gives the reader's message, or empty text on success. Just JsonError is caught, so the
    // std::invalid_argument for an unknown path escapes and fails the test instead of passing for
    // a refused document.
    const auto install = [](std::string_view document) -> std::string {
        try {
            InstallTable("/assets/player/player_battle_actions", document);
            return {};
        } catch (const JsonError& error) {
            return error.what();
        }
    };
    // This install must succeed and come first: "hook" is in this document alone, and finding it
    // after the next one fails shows that a refused document leaves the installed table as it was.
    EXPECT_EQ(install(R"({"jab": {"meta": {}}, "hook": {"meta": {}}})"), "");
    EXPECT_THAT(install(R"({"jab": {"meta": {}}, "jab": {"meta": {"icon": "b"}}})"), HasSubstr("'jab' occurs twice"));
    EXPECT_NE(PlayerActions::Get("hook"), nullptr) << "the table read before stays";
    EXPECT_THAT(Failure<PlayerActionMeta>(R"({"prohibited_time": {"1": 0.5, "1": 2}})"), HasSubstr("'1' occurs twice"));
    EXPECT_TRUE(ReadRecord<PlayerAction>(R"({"meta": {}})").AttackInfo.empty());
}

TEST(TableReading, ListsKeepTheirElementsAndNullElementsTheirKindsEmptyValue) {
    // A null element keeps its place as 0 instead of being dropped, so the positions of the others
    // do not shift. The elements convert like single fields, which is why "7" arrives as 7.
    const PetActiveSkillCondition condition =
        ReadRecord<PetActiveSkillCondition>(R"({"entity_type": [4, null, "7"], "tag_condition": {"wool": null}})");
    EXPECT_THAT(condition.EntityType, ElementsAre(4, 0, 7));
    EXPECT_EQ(condition.TagCondition.at("wool"), 0);
    EXPECT_TRUE(ReadRecord<PetActiveSkillCondition>(R"({"entity_type": []})").EntityType.empty());

    // The same holds one level down: [3, null] becomes 3 and 0, and an empty inner list stays as
    // an empty list.
    const Pioneer pioneer = ReadRecord<Pioneer>(R"({"region_access": [[1, 10], [], [3, null]]})");
    EXPECT_THAT(pioneer.RegionAccess, ElementsAre(ElementsAre(1, 10), ElementsAre(), ElementsAre(3, 0)));
    EXPECT_THAT(ReadRecord<Voucher>(R"({"name": "v", "icon_colors": ["FF0000", null]})").IconColors,
                ElementsAre("FF0000", ""));

    // A list of translated texts has no empty value.
    EXPECT_THAT(Failure<Faction>(R"({"titles": ["풋내기", null]})"), HasSubstr("titles[1]"));
    // A translated text may be given as a string or as an object, whose key is then the text. The
    // null in {"동료": null} belongs to that key and is not a null element, so this list reads where
    // the one above fails.
    EXPECT_THAT(ReadRecord<Faction>(R"({"titles": ["풋내기", {"동료": null}]})").Titles,
                ElementsAre(Gettext("풋내기"), Gettext("동료")));
}

TEST(TableReading, AKeyThatRepeatsInADictionaryFailsAndANullRecordIsNoEntry) {
    EXPECT_THAT(Failure<PetActiveSkillCondition>(R"({"tag_condition": {"wool": 1, "wool": 2}})"),
                HasSubstr("occurs twice"));
    // Keys are compared after conversion to numbers: "10" and "010" are both 10. The second counts
    // as a repeat although its null would have made no entry.
    EXPECT_THAT(Failure<PetActiveSkillRankDict>(R"({"10": {}, "010": null})"), HasSubstr("occurs twice"));
    EXPECT_NE(Failure<PetActiveSkillRankDict>(R"({"D": {}})"), "");

    // A dictionary's null record is no record, at any depth, as a table's own null rows are.
    InstallTable("/assets/performance_visible_infos",
                 R"({"dig": {"speed": {"order": 2}, "reach": null}, "swim": null})");
    // Get returns a pointer that is null for an absent row, so it is asserted before it is
    // followed. The size of 1 shows that "reach" was left out, not stored as an empty record.
    const auto* dig = PerformanceVisibleInfoDict::Get("dig");
    ASSERT_TRUE(dig);
    EXPECT_EQ(dig->size(), 1u);
    EXPECT_EQ(dig->at("speed").Order, 2);
    EXPECT_FALSE(PerformanceVisibleInfoDict::Get("swim"));
    const auto skills = ReadRecord<PetActiveSkillRankDict>(R"({"10": {"icon": "d"}, "11": null})");
    EXPECT_EQ(skills.size(), 1u);

    InstallTable("/assets/unstable_factors_client", R"({"2": {"recommend_combat_power": 40}, "3": null})");
    EXPECT_EQ(UnstableFactorDict::Get(2)->CombatPower, 40);
    EXPECT_FALSE(UnstableFactorDict::Get(3));
}

TEST(TableReading, QuestsAndPushSwitchesReadTheirOwnKeys) {
    // The enums are given by number here, 6 for Epic and 0 for Player. The empty document further
    // down shows that a quest without a type is Daily.
    const QuestYml epic = ReadRecord<QuestYml>(R"({"quest_type": 6, "quest_start_messages": [{"messenger": 0,
        "message": "출발", "hide_portrait": true, "remote": true}], "quest_end_messages": []})");
    EXPECT_EQ(epic.QuestType, Shared::Quest::QuestType::Epic);
    ASSERT_EQ(epic.QuestStartMessages.size(), 1u);
    EXPECT_EQ(epic.QuestStartMessages[0].Messenger, Shared::Faction::Messenger::Player);
    EXPECT_TRUE(epic.QuestStartMessages[0].HidePortrait && epic.QuestStartMessages[0].Remote);
    EXPECT_TRUE(epic.QuestEndMessages.empty());
    EXPECT_EQ(ReadRecord<QuestYml>("{}").QuestType, Shared::Quest::QuestType::Daily);

    // The id is 1 shifted left by the policy's number in a signed 32-bit integer. Policy 8 gives
    // 256; -1 selects the top bit, 31, and gives -2147483648. The "id": 3 in the document plays no
    // part.
    const auto settings = ReadRecord<PushCategoryYml>(R"({"push_categories": [{"category_name": "거래",
        "policies": [{"policy_name": "거래소", "policy": 8, "local": true, "id": 3},
                     {"name": "우편", "policy": -1}]}]})");
    ASSERT_EQ(settings.PushCategories.size(), 1u);
    const PushCategory& trade = settings.PushCategories[0];
    EXPECT_EQ(trade.Name, Gettext("거래"));
    ASSERT_EQ(trade.Policies.size(), 2u);
    EXPECT_EQ(trade.Policies[0].Name, Gettext("거래소"));
    EXPECT_TRUE(trade.Policies[0].IsLocal);
    // The switch's id is the policy's bit, whatever number the document gives it.
    EXPECT_EQ(trade.Policies[0].GetId(), "256");
    EXPECT_EQ(trade.Policies[1].Name, Gettext()) << "a name under another key is not read";
    EXPECT_EQ(trade.Policies[1].GetId(), "-2147483648");
    // A policy built in code, without any JSON, computes its id the same way.
    EXPECT_EQ(PushPolicy{.Policy = Shared::Push::Policy::Event}.GetId(), "4096");
}

TEST(TableReading, AdvicesKeepTheOrderServedAndReadLevelsByTheNumberOfTheirCategory) {
    // Category 3 is RangedCombat and 13 is Farming, whose null level becomes 0. An empty object
    // for required_skill still makes a skill, with the default category Survival, whereas a
    // missing key leaves none.
    const Advice advice = ReadRecord<Advice>(R"({"category_levels": {"3": 2, "13": null}, "required_skill": {}})");
    EXPECT_THAT(advice.category_levels, ElementsAre(std::pair(Shared::Skill::Category::RangedCombat, 2),
                                                    std::pair(Shared::Skill::Category::Farming, 0)));
    ASSERT_TRUE(advice.required_skill);
    EXPECT_EQ(advice.required_skill->skill_category, Shared::Skill::Category::Survival);
    EXPECT_FALSE(ReadRecord<Advice>("{}").required_skill);
    EXPECT_THAT(Failure<Advice>(R"({"hints": ["Look up.", null]})"), HasSubstr("hints[1]"));

    // The ids are chosen against the alphabet, so a container that sorts its keys would give
    // "a_first_id" first and fail.
    InstallTable("/assets/advices", R"({"z_last_id": {"difficulty": 1}, "a_first_id": {"difficulty": 2}})");
    std::vector<std::string> ids;
    for (auto row = AdviceYaml::All().begin(); row != AdviceYaml::All().end(); ++row) ids.push_back(row.key());
    EXPECT_THAT(ids, ElementsAre("z_last_id", "a_first_id"));
    // This table is one record, reached through Instance, not rows found by key. The unknown
    // "note" must be skipped through all its nesting.
    InstallTable("/assets/advice_categories", R"({"categories": [], "note": {"deep": [1, {"x": null}]}})");
    EXPECT_TRUE(AdviceCategoriesYaml::Instance()->categories.empty());
}

} // namespace
} // namespace Tarvish::Yaml
