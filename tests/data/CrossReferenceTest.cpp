// Every id that a shipped table names must be a key of the table it points to.
#include "core/json/Json.h"
#include "data/constants/Constants.h"
#include "data/economy/Costs.h"
#include "data/economy/Vouchers.h"
#include "data/islands/Archipelagos.h"
#include "data/islands/DayCycles.h"
#include "data/islands/Naturals.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Crops.h"
#include "data/items/PerformanceVisibility.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "data/pets/PetSkills.h"
#include "data/pets/Pets.h"
#include "data/player/Fatigue.h"
#include "data/player/Jobs.h"
#include "data/player/PlayerActions.h"
#include "data/player/PlayerEntities.h"
#include "data/player/StatusEffects.h"
#include "data/progress/Advices.h"
#include "data/progress/DerivedRewards.h"
#include "data/progress/Encyclopedia.h"
#include "data/progress/Quests.h"
#include "data/progress/Research.h"
#include "data/progress/Skills.h"
#include "data/progress/Story.h"
#include "data/progress/Titles.h"
#include "data/season/Rankings.h"
#include "data/season/WarpRushRewards.h"
#include "data/shop/Commodities.h"
#include "data/social/Emotions.h"
#include "data/social/Factions.h"
#include "data/structures/ArtifactModels.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "data/structures/InteriorEffects.h"
#include "data/util/Loader.h"
#include "net/messages/pets/PetCages.h"

#include <gtest/gtest.h>

#include <ranges>

namespace Tarvish::Yaml {
namespace {

using std::views::keys;
using std::views::values;

// Works for string, integer and enum keys alike, since the key type is deduced and only the table
// is named. The check is non-fatal, so one bad id does not hide the others in the same row or
// list.
template <class Table>
void ExpectRow(const auto& key) {
    EXPECT_NE(Table::Get(key), nullptr) << testing::PrintToString(key) << " is not a key of the table it refers to";
}

// An empty string stands for a row that names nothing, so it passes unseen. An id that must be
// present goes to ExpectRow instead, where an empty one is looked up like any other key.
template <class Table>
void ExpectRowIfNamed(const std::string& key) {
    if (!key.empty()) ExpectRow<Table>(key);
}

// Accepts a container or a lazy view such as `map | keys`. An empty range passes, so this does not
// prove that a row lists anything.
template <class Table>
void ExpectRows(const auto& ids) {
    for (const auto& key : ids) ExpectRow<Table>(key);
}

/// Runs a check on every row, so that a failure names the row.
template <class Table>
void ForRows(const auto& check) {
    // With an empty table the loop below would run zero times and the test would pass without
    // checking a thing.
    EXPECT_FALSE(Table::All().empty());
    for (const auto& [key, row] : Table::All()) {
        // The trace lasts for one turn of the loop, so failures inside nested helpers also carry
        // the row's key. An ASSERT in a check leaves only that call of the check, and the next row
        // is still visited.
        SCOPED_TRACE("in row " + testing::PrintToString(key));
        // Depending on the table, a row is a single record or a list or map of them, which is why
        // many checks take it as auto.
        check(key, row);
    }
}

// The level is part of the lookup, whereas ExpectRow<PrototypeYaml> would check the id alone. Use
// this where the referring table states a level.
void ExpectItem(const std::string& id, int level) {
    EXPECT_NE(PrototypeYaml::GetItemPrototype(id, level), nullptr) << id << " at level " << level;
}

// The counterpart of ExpectItem for effects: both the id and the level named by a pet skill or a
// research row go into the lookup.
void ExpectStatusEffect(const std::string& id, int level) {
    EXPECT_NE(StatusEffectTemplateYaml::GetStatusEffectTemplate(id, level), nullptr) << id << " at level " << level;
}

// Lines spoken by the player are exempt, so Messenger::Player needs no row in MessengersYaml,
// while any other speaker does.
void ExpectSpeakers(const auto& lines) {
    for (const auto& line : lines) {
        if (line.Messenger != Shared::Faction::Messenger::Player) ExpectRow<MessengersYaml>(line.Messenger);
    }
}

// An unknown id gives false instead of a null dereference, so a true result also proves that the
// item exists. No level is passed, so only the record found for the default level is searched.
bool HasTag(const std::string& prototypeId, const std::string& tag) {
    const Prototype* prototype = PrototypeYaml::GetItemPrototype(prototypeId);
    return prototype && prototype->Tags.contains(tag);
}

/// For a slot of a recipe or of a blueprint.
void ExpectFillable(const auto& slot) {
    ExpectRows<TagYaml>(slot.required_tags | keys);
    ExpectRows<TagYaml>(slot.required_materials | keys);
    // A tag can be a valid key of TagYaml and still be carried by no item, which would leave the
    // slot impossible to fill. Only required_tags get this search; required_materials are checked
    // as names alone.
    for (const std::string& tag : slot.required_tags | keys) {
        EXPECT_TRUE(std::ranges::any_of(PrototypeYaml::All() | keys, [&](const auto& id) { return HasTag(id, tag); }))
            << "no item has the tag " << tag;
    }
    // A source may fill in just some of these ids, so blank ones are skipped, and a source that
    // names nothing at all passes too.
    for (const SlotSourceInfo& source : slot.source_info) {
        ExpectRowIfNamed<CollectibleYaml>(source.collectible_id);
        ExpectRowIfNamed<GeneratorYaml>(source.generator_id);
        ExpectRowIfNamed<RecipeDict>(source.recipe_id);
        ExpectRowIfNamed<RecipeDict>(source.recipe_id2);
        ExpectRowIfNamed<PrototypeYaml>(source.prototype_id);
    }
}

// Shared by blueprints and their remodelings, since both bring a list of slots and a map of tool
// tags.
void ExpectBuildable(const std::vector<BlueprintSlot>& slots, const OrderedMap<std::string, int>& tools) {
    ExpectRows<TagYaml>(tools | keys);
    for (const BlueprintSlot& slot : slots) {
        ExpectFillable(slot);
        for (const ArtifactLook& look : slot.looks | values) ExpectRow<ArtifactModelDict>(look.model_key);
        // A slot without looks needs no default, but once it has some, the default tag must be one
        // of their keys.
        EXPECT_TRUE(slot.looks.empty() || slot.looks.contains(slot.default_look_tag));
        // Unequal sample sides tell x from y: a formula x * y gives 6 and passes, while x - y
        // gives -1 and fails. A slot without a formula is skipped.
        EXPECT_TRUE(slot.size_factor.IsEmpty() || slot.size_factor.Evaluate<int>({{"x", 2}, {"y", 3}}) > 0);
    }
}

void ExpectContents(const ShopContents& contents) {
    for (const auto& item : contents.Items) ExpectItem(item.prototype_id, item.level);
    for (const auto& item : contents.WeightedItems) ExpectItem(item.prototype_id, item.level);
    // Only the effect's id is checked here, not a level as ExpectStatusEffect would do.
    for (const auto& effect : contents.StatusEffects) ExpectRow<StatusEffectTemplateYaml>(effect.status_effects_id);
    for (const auto& modular : contents.Modulars) ExpectRow<BlueprintDict>(modular.artifact_id);
    for (const auto& voucher : contents.Vouchers) ExpectRow<Vouchers>(voucher.voucher_id);
    for (const auto& voucher : contents.RefillVouchers) ExpectRow<Vouchers>(voucher.voucher_id);
    // Looping over pointers walks both lists without copying them. Motions live in a member of the
    // Emotions singleton, so they are checked with contains instead of ExpectRow.
    for (const auto* motions : {&contents.Motions, &contents.WeightedMotions}) {
        for (const auto& motion : *motions) EXPECT_TRUE(Emotions::Instance()->Motions.contains(motion)) << motion;
    }
}

// Calls itself for the parts of a bundle, which are full commodities with contents, vouchers and
// parts of their own. The recursion ends at a commodity that has no parts.
void ExpectCommodity(const Commodity& commodity) {
    ExpectContents(commodity.Contents);
    ExpectContents(commodity.DailyContents);
    ExpectRowIfNamed<Vouchers>(commodity.VoucherId);
    EXPECT_TRUE(commodity.SourceCommodityId.empty() || Commodities::Find(commodity.SourceCommodityId));
    for (const Commodity& part : commodity.SubCommodities | values) ExpectCommodity(part);
}

// The voucher of an option is mandatory, while the commodity that includes it is optional and
// checked only when named.
void ExpectVoucherOptions(const auto& options) {
    for (const auto& option : options) {
        ExpectRow<Vouchers>(option.VoucherId);
        EXPECT_TRUE(option.IncludingCommodityId.empty() || Commodities::Find(option.IncludingCommodityId));
    }
}

void ExpectRewards(const std::vector<WarpRushReward>& rewards) {
    for (const WarpRushReward& reward : rewards) {
        EXPECT_TRUE(reward.GetTooltip());
        // The tooltip check comes before this line so that it also covers rewards without an item,
        // which have no tags to look up.
        if (!reward.Item) continue;
        for (const auto* tags : {&reward.Item->DefaultTags, &reward.Item->RandomTags, &reward.Item->RareTags}) {
            ExpectRows<TagYaml>(*tags | keys);
        }
    }
}

// Loads the tables anew before each test, so the tests do not depend on the order in which they
// run.
class CrossReferences : public testing::Test {
    void SetUp() override {
        Util::Loader::Cached = false;
        Util::Loader::Load();
        // A fatal failure in SetUp keeps the test body from running, so a failed load is reported
        // once rather than as a flood of missing keys.
        ASSERT_EQ(Util::Loader::LoadState(), Util::Loader::State::Succees);
    }
};

TEST_F(CrossReferences, ItemsAndRecipes) {
    ForRows<PrototypeYaml>([](const std::string& id, const auto& records) {
        // Commands are lower-cased and split at blanks before their ids are looked up.
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), id.npos);
        // One id can have several records, and the tags of each are checked, not just those of the
        // record HasTag would look at.
        for (const Prototype& record : records) ExpectRows<TagYaml>(record.Tags | keys);
    });
    // A pet food's item screen tells how much vigour it gives.
    const auto* petFood = PerformanceVisibleInfoDict::Get("pet_food");
    // The null test must come first, since Get returns a null pointer for a missing key.
    EXPECT_TRUE(petFood && petFood->contains("vigor"));
    // The foods that favour an attribute are item prototypes, which the pet growth help shows.
    ForRows<TagYaml>([](const auto&, const Tag& tag) { ExpectRows<PrototypeYaml>(tag.PetFoodReference); });
    ForRows<RecipeDict>([](const auto&, const Recipe& recipe) {
        // Only recipes of type Craft have their product checked, and they are checked at the
        // highest level the recipe allows. For other types prototype_id is left alone.
        if (recipe.type == Shared::Item::CraftType::Craft) ExpectItem(recipe.prototype_id, recipe.max_level);
        ExpectRowIfNamed<RecipeDict>(recipe.required_recipe);
        ExpectRows<TagYaml>(recipe.tool_tags | keys);
        ExpectRows<TagYaml>(recipe.workbench_tags | keys);
        for (const RecipeSlot& slot : recipe.slots) ExpectFillable(slot);
        ExpectRows<BlueprintDict>(recipe.add_on | keys);
        // The first element of a decoration is the key of its model. The key of the add_on map is
        // the blueprint that the decoration belongs to.
        for (const Decoration& decoration : recipe.add_on | values) ExpectRow<ArtifactModelDict>(decoration.at(0));
    });
    ForRows<BonusPrototypeYaml>([](const std::string& recipeId, const auto& groups) {
        ExpectRow<RecipeDict>(recipeId);
        for (const BonusPrototypes& group : groups) {
            for (const BonusPrototype& bonus : group.Prototypes) ExpectRow<PrototypeYaml>(bonus.PrototypeId);
        }
    });
    ForRows<ReformTechSupportDict>([](const std::string& recipeId, const ReformTechSupport& support) {
        ExpectRow<RecipeDict>(recipeId);
        ExpectRows<TagYaml>(support.Tags | keys);
    });
    ForRows<CropData>([](const std::string& id, const CropInfo& crop) {
        // Crops share their ids with items. HasTag is false for an unknown id, so this covers both
        // the missing item and the missing tag.
        EXPECT_TRUE(HasTag(id, "plantable"));
        // A range the crop does not give is not skipped: a default Range takes its place and its
        // Min has to pass the same test.
        for (const auto& range :
             {crop.TryGetGrowsUntillRange(), crop.TryGetRequiredWaterRange(), crop.TryGetRequiredFertilizerRange()})
            EXPECT_GT(range.value_or(CropInfo::Range()).Min, 0) << id;
    });
}

TEST_F(CrossReferences, LocalServerHasWhatEachItemNeeds) {
    // Calling value() on an empty result throws, so a file that cannot be read ends the test here.
    const JsonValue performance = Json::ReadFromFile<JsonValue>("offline/assets/performance").value();
    const JsonValue crops = Json::ReadFromFile<JsonValue>("offline/assets/crops").value();
    // Each pair holds a reference to its section, so the two documents above must outlive this
    // array. An item belongs to a section if it has at least one of the listed tags.
    const std::pair<const JsonValue&, std::vector<std::string>> tagsBySection[] = {
        {performance["add_on"], {"door", "window", "wall_deco", "empty_door"}},
        {performance["weapon"], {"weapon"}},
        {performance["armor"], {"armor"}},
        {performance["instrument"], {"instrument"}},
        {performance["reins"], {"reins"}},
        {crops, {"plantable"}},
    };
    for (const auto& [section, tags] : tagsBySection) {
        // The loop below walks only known items, so it would never notice a section entry whose id
        // is not an item.
        ExpectRows<PrototypeYaml>(section.Members() | keys);
        for (const std::string& id : PrototypeYaml::All() | keys) {
            const bool isTagged = std::ranges::any_of(tags, [&](const auto& tag) { return HasTag(id, tag); });
            // Comparing the two booleans checks both directions. A window without an add_on entry
            // fails as false against true, and an entry for an item with none of the tags fails as
            // true against false.
            EXPECT_EQ(section.Find(id) != nullptr, isTagged) << id << " as " << tags.front();
        }
    }
    for (const JsonValue& addOn : performance["add_on"].Members() | values) {
        ExpectRowIfNamed<ArtifactModelDict>(addOn["default"]["add_on_model_key"].AsString());
    }
    for (const JsonValue& reins : performance["reins"].Members() | values) {
        // The JSON number is read as 64 bits, while Pets is keyed by int.
        ExpectRow<Pets>(static_cast<int>(reins["default"]["pet_entity_type"].AsInt64()));
    }

    // Named by the server's code.
    for (const char* job :
         {"engineer", "officeworker", "student", "farmer", "waiter", "soldier", "homeworker", "jobless"}) {
        // Together with the section check above, the armor tag also guarantees that each of these
        // clothes has an entry in the armor section.
        EXPECT_TRUE(HasTag(std::string("clothes_") + job, "armor")) << job;
    }
    // The door tag likewise ties this item to an entry in the add_on section.
    EXPECT_TRUE(HasTag("door_01_none", "door"));
    ExpectRow<ArtifactModelDict>("clan_thurible_incense");
    ExpectRow<StoryYaml>("sunset");
}

TEST_F(CrossReferences, Structures) {
    ForRows<BlueprintDict>([](const std::string& id, const Blueprint& blueprint) {
        // Together with the GetBlueprint check below, this tests the link both ways: each
        // blueprint must lead to a structure and each structure to a blueprint.
        EXPECT_NE(ArtifactPrototypeDict::FindByBlueprint(id), nullptr);
        // Only a place kept for something drawn on the device, such as a player's statue, has no model of its own.
        ExpectRowIfNamed<ArtifactModelDict>(blueprint.default_look);
        ExpectRowIfNamed<BlueprintDict>(blueprint.required_blueprint);
        ExpectBuildable(blueprint.slots, blueprint.tool_tags);
    });
    ForRows<ArtifactPrototypeDict>([](int entityType, const ArtifactPrototype& structure) {
        const Blueprint* blueprint = ArtifactPrototypeDict::GetBlueprint(entityType);
        // This has to be fatal, because default_look is read through the pointer further down.
        ASSERT_NE(blueprint, nullptr);
        EXPECT_EQ(structure.size.size(), 2);
        // A component and its data must come together: the component without the data fails, and
        // so does the data without the component. The same goes for the Mannequin line.
        EXPECT_EQ(structure.HasComponent("Scribble"), structure.scribble.has_value());
        EXPECT_EQ(structure.HasComponent("Mannequin"), !structure.gender.empty());
        // The key of the burning model is not stored anywhere in the row but built from the
        // default look, so a burnable structure with the look "hut" needs a model named
        // "hut_burning".
        if (structure.HasComponent("Burnable")) ExpectRow<ArtifactModelDict>(blueprint->default_look + "_burning");
    });
    ForRows<BlueprintRemodelingsDict>([](const std::string& parent, const auto& remodelings) {
        for (const auto& [slotId, remodeling] : remodelings) {
            // The count must be exactly one: a slot id unknown to the parent gives 0 and a
            // duplicated one gives 2, which would leave open which slot is remodeled.
            EXPECT_EQ(std::ranges::count(BlueprintDict::GetOrEmpty(parent).slots, slotId, &BlueprintSlot::slot_id), 1);
            ExpectBuildable(remodeling.Slots, remodeling.ToolTags);
        }
    });
    ForRows<ArtifactModelDict>(
        [](const auto&, const auto& model) { ExpectRowIfNamed<PrototypeYaml>(model.prototype_id); });

    // This table is a single object with several maps, so it is read through Instance and not
    // ForRows. An empty map passes here.
    const ArtifactSetEffectsYaml& interiors = *ArtifactSetEffectsYaml::Instance();
    for (const auto& mood : interiors.InteriorMood | values) {
        // Despite the field's name, these are blueprint ids and not item prototypes. An absent
        // list means there is nothing to check.
        if (mood.TargetPrototypes) ExpectRows<BlueprintDict>(*mood.TargetPrototypes);
    }
    for (const auto& set : interiors.InteriorSet | values) {
        if (set.TargetPrototypes) ExpectRows<BlueprintDict>(*set.TargetPrototypes);
        ExpectRows<TagYaml>(set.TagSlots | keys);
    }
}

TEST_F(CrossReferences, Islands) {
    ForRows<NaturalDict>(
        [](int, const Natural& natural) { ExpectRowIfNamed<CollectibleYaml>(natural.collectible_id); });
    ForRows<RegionTemplateDict>([](const auto&, const RegionTemplate& island) {
        // The major biome and the day cycle are both worked out from the island's data, so a row
        // can be well formed and still fail here if no usable result comes out.
        EXPECT_NE(island.MajorBiome(), Shared::Region::Biome::Invalid);
        EXPECT_NE(DateTimeDict::ForTags(island.Tags), nullptr);
        ExpectRows<Factions>(island.Factions);
        for (const auto& biome : island.GetRegionBiomes()) ExpectRows<FatigueCategoryYaml>(biome.Categories);
    });
    ForRows<ArchipelagoTemplateDict>(
        [](const auto&, const auto& row) { ExpectRow<RegionTemplateDict>(row.FirstRegionTemplateId); });
    // Missions are nested: the outer key is an archipelago, the inner one a region template. Intro
    // and Outro are optional, and their speakers are checked only when present.
    ForRows<ArchipelagoMissionDict>([](const std::string& archipelago, const auto& missions) {
        ExpectRow<ArchipelagoTemplateDict>(archipelago);
        ExpectRows<RegionTemplateDict>(missions | keys);
        for (const ArchipelagoMission& mission : missions | values) {
            if (mission.Intro) ExpectSpeakers(mission.Intro->Talks);
            if (mission.Outro) ExpectSpeakers(mission.Outro->Talks);
        }
    });
    // Only the keys refer to another table. Without ForRows there is no demand that the table has
    // rows.
    ExpectRows<RegionTemplateDict>(RegionCoOpDict::All() | keys);
}

TEST_F(CrossReferences, PlayerAndPets) {
    // Matches the eight job names listed in LocalServerHasWhatEachItemNeeds. A new job has to be
    // added there, with its clothes, as well as counted here.
    EXPECT_EQ(JobsYaml::All().size(), 8);
    ForRows<JobsYaml>([](auto, const Job& job) { ExpectRows<SkillCategoryYaml>(job.category_levels | keys); });
    ExpectRows<PlayerActions>(PlayerEntities::Instance()->player.actions);
    ForRows<TagAllowActions>([](const std::string& tag, const TagAllowAction& allowed) {
        ExpectRow<TagYaml>(tag);
        ExpectRows<PlayerActions>(allowed.DefaultActions);
        // A mere row is not enough for a skill action: it must also lead to a parent skill, unlike
        // the default actions above.
        for (const auto& id : allowed.SkillActions) EXPECT_TRUE(PlayerActions::GetOrEmpty(id).GetParentSkill()) << id;
    });
    ForRows<StatusEffectTemplateYaml>([](const auto&, const auto& templates) {
        for (const StatusEffectTemplate& effect : templates) {
            EXPECT_GE(effect.GetDuration(effect.MinLevel), 0); // Nothing lasts until the server takes it away.
            for (const EffectDetail& detail : effect.Effects) {
                // A value of zero would make the effect do nothing. Only the template's lowest
                // level is tried, so higher levels are not covered.
                EXPECT_NE(detail.GetValue(effect.MinLevel), 0);
                // What Key means depends on Type: a skill modifier's id for Modifier, a category's
                // name for Fatigue. Keys of other types are not checked.
                if (detail.Type == Shared::StatusEffect::EffectType::Modifier) ExpectRow<SkillModifierYaml>(detail.Key);
                if (detail.Type != Shared::StatusEffect::EffectType::Fatigue) continue;
                // The key is the category's snake-case name and not the table's own key, so the
                // values are searched. Exactly one must match, since two would make the name
                // ambiguous.
                EXPECT_EQ(
                    std::ranges::count(FatigueCategoryYaml::All() | values, detail.Key, &FatigueCategory::GetSnakeCase),
                    1);
            }
        }
    });

    ForRows<Pets>([](int entityType, const Pet& pet) {
        ExpectRow<AnimalYaml>(pet.VehicleEntityType);
        // Tries the first level only, enough to show that the pet has an experience entry.
        EXPECT_GT(PetExp::GetOrEmpty(entityType).GetRequiredExp(1), 0);
    });
    ForRows<PetActiveSkillConditions>([](const std::string& skillId, const auto& conditions) {
        for (const auto& [rank, condition] : conditions) {
            const PetActiveSkill* skill = PetActiveSkills::Get(skillId, rank);
            // Skills are found by id and rank together. A missing one ends the check of this id,
            // including its later ranks, but not of the other ids.
            ASSERT_NE(skill, nullptr);
            for (const auto& [effect, level] : skill->StatusEffect) ExpectStatusEffect(effect, level);
            ExpectRows<Pets>(condition.EntityType);
            ExpectRows<TagYaml>(condition.TagCondition | keys);
        }
    });
    ForRows<PetTasks>([](const auto&, const PetTask& task) {
        ExpectRows<PrototypeYaml>(task.ProducedPrototype | keys);
        ExpectRows<PrototypeYaml>(task.RandomPrototype | keys);
    });
}

TEST_F(CrossReferences, SkillsAndAdvice) {
    ForRows<SkillYaml>([](Shared::Skill::Category category, const auto& skills) {
        ExpectRow<SkillCategoryYaml>(category);
        // The table nests four deep: category, skill id, variant, then a list with one Skill for
        // each level. Rewards are checked at every level.
        for (const SkillVariants& variants : skills | values) {
            for (const auto& levels : variants | values) {
                for (const Skill& skill : levels) ExpectRows<RewardYaml>(skill.Rewards);
            }
        }
    });
    // Completes the chain from skills: the loop above proves that a skill's rewards exist, and
    // this one that what they grant exists.
    ForRows<RewardYaml>([](const auto&, const Reward& reward) {
        ExpectRows<RecipeDict>(reward.RecipeIds);
        ExpectRows<BlueprintDict>(reward.BlueprintIds);
        ExpectRows<PlayerActions>(reward.ActionIds);
        ExpectRows<SkillModifierYaml>(reward.Modifiers | keys);
        ExpectRowIfNamed<SkillModifierYaml>(reward.Modifier);
        ExpectRowIfNamed<CropData>(reward.SeedId);
    });
    ForRows<AdviceYaml>([](const auto&, const Advice& advice) {
        const auto& categories = AdviceCategoriesYaml::Instance()->categories;
        const auto category = std::ranges::find(categories, advice.category, &AdviceCategory::id);
        // Must be fatal, as the next line dereferences the iterator.
        ASSERT_NE(category, categories.end());
        // The subcategory is sought within the category just found, so an id that exists only
        // under another category gives 0 and fails.
        EXPECT_EQ(std::ranges::count(category->subcategories, advice.subcategory, &AdviceSubCategory::id), 1);
        ExpectRowIfNamed<TitleYaml>(advice.reward_title_id);
        for (const RewardItem& item : advice.reward_items) ExpectItem(item.prototype_id, item.level);
        for (const SkillAdvice& node : advice.skills) {
            // The advice does not say which category a skill is in, so all are searched. The level
            // passes if the variant has at least that many entries: with 5 entries, level 5 passes
            // and level 6 fails.
            EXPECT_TRUE(std::ranges::any_of(SkillYaml::All() | values, [&](const auto& skills) {
                return skills.contains(node.skill_id) &&
                       std::ssize(skills.at(node.skill_id).at(node.sub_id)) >= node.level;
            })) << node.skill_id;
        }
    });
}

TEST_F(CrossReferences, RewardsAndResearch) {
    ForRows<TitleYaml>([](const auto&, const Title& title) { ExpectRows<SkillModifierYaml>(title.modifiers | keys); });
    ForRows<DerivedRewardDatas>([](auto, const auto& thresholds) {
        // The thresholds point to DerivedRewards, whose own references are then checked by the
        // next block.
        for (const DerivedRewardData& threshold : thresholds) ExpectRow<DerivedRewards>(threshold.RewardId);
    });
    ForRows<DerivedRewards>([](const auto&, const DerivedReward& reward) {
        ExpectRowIfNamed<RecipeDict>(reward.RecipeId);
        ExpectRowIfNamed<BlueprintDict>(reward.BlueprintId);
        ExpectRowIfNamed<SkillModifierYaml>(reward.ModifierId);
    });
    // Clan and personal research share the row type, so one check serves both tables.
    const auto expectEffect = [](const auto&, const Research& row) {
        ExpectStatusEffect(row.Effect.StatusEffectId, row.Effect.Level);
    };
    ForRows<ClanResearchs>(expectEffect);
    ForRows<PersonalResearchs>(expectEffect);
    ForRows<EncyclopediaItems>([](auto type, const auto& entries) {
        ExpectRow<EncyclopediaCategories>(type);
        ExpectRows<CropData>(entries | keys);
        for (const EncyclopediaItem& entry : entries | values) {
            // Each mastery offers lists of choices, and each choice is a map keyed by modifier id.
            for (const auto& choices : entry.Masteries | values) {
                for (const auto& mastery : choices) ExpectRows<EncyclopediaModifiersYaml>(mastery | keys);
            }
        }
    });
}

TEST_F(CrossReferences, StoryAndFactions) {
    ForRows<StoryYaml>([](const auto&, const Chapters& story) {
        for (const Chapter& chapter : story.ChapterList) ExpectRows<QuestsYml>(chapter.Quests);
    });
    ForRows<QuestsYml>([](const auto&, const QuestYml& quest) {
        ExpectSpeakers(quest.QuestStartMessages);
        ExpectSpeakers(quest.QuestEndMessages);
    });
    ForRows<Factions>([](auto, const Faction& faction) {
        // Titles and thresholds are parallel lists, so a faction with five thresholds needs five
        // titles.
        EXPECT_EQ(faction.Titles.size(), faction.LevelThresholds.size());
        for (const FactionReward& reward : faction.Rewards) ExpectRowIfNamed<TitleYaml>(reward.TitleId);
    });
    ForRows<TalksYaml>([](auto faction, const auto& talks) {
        ExpectRow<Factions>(faction);
        for (const Talks& talk : talks) ExpectSpeakers(talk.List);
    });
}

TEST_F(CrossReferences, ShopAndSeason) {
    const Commodities& shop = *Commodities::Instance();
    for (const Commodity& commodity : shop.PostedCommodities | values) ExpectCommodity(commodity);
    for (const Commodity& commodity : shop.TestCommodities | values) ExpectCommodity(commodity);
    // A link leads either to a web page or to a commodity. If the web link is set, the commodity
    // id is not looked at.
    for (const auto& link : shop.PromotionLinks)
        EXPECT_TRUE(!link.WebLink.empty() || Commodities::Find(link.CommodityId));
    ForRows<SpecialDealBannersDict>(
        [](const std::string& id, const auto&) { EXPECT_NE(Commodities::Find(id), nullptr); });

    ForRows<Rankings>([](auto category, const Ranking& ranking) {
        for (const std::string& revision : ranking.Revisions | keys) {
            // Each revision of a ranking needs its own rewards. The call to at() insists on that
            // entry before the brackets are walked.
            for (const auto& bracket : RankingRewards::GetOrEmpty(category).at(revision))
                ExpectRewards(bracket.GetRewards());
        }
    });
    for (const auto* track :
         {&WarpRushRewards::Instance()->LevelRewards, &WarpRushRewards::Instance()->SupplyRewards}) {
        for (const auto& [stone, levels] : *track) {
            for (const auto& [level, rewards] : levels) {
                // Each stone and level that has rewards must also have a supply amount, which is
                // kept apart from the reward lists.
                EXPECT_GT(WarpRushRewards::Instance()->GetSupplyAmount(stone, level), 0);
                ExpectRewards(rewards);
            }
        }
    }
}

TEST_F(CrossReferences, ConstantsAndCosts) {
    const Constants& constants = *Constants::Instance();
    ExpectRows<RecipeDict>(constants.Item.DyeRecipe | values);
    ExpectRows<RecipeDict>(constants.Item.BleachRecipe | values);
    ExpectRows<NaturalDict>(constants.NaturalComponents | keys);
    ExpectRows<RegionTemplateDict>(constants.PersonalRegion.RegionTemplateIds);
    ExpectRows<ArtifactPrototypeDict>(constants.ArtifactFloor.FloorableTypes);
    ExpectRows<TagYaml>(constants.Pet.ReinifyTags);
    ExpectRow<Vouchers>(constants.Crack.VoucherId);
    for (const auto& liquid : constants.PutInContainerInfos | values) ExpectRows<TagYaml>(liquid.Tags);
    // The threshold list has one entry for each level, so raising a maximum level means extending
    // its list too. The same holds for resistance below.
    EXPECT_EQ(std::ssize(PlayerStatistics::Instance()->level_thresholds), constants.MaxLevels.Player);
    EXPECT_EQ(std::ssize(PlayerStatistics::Instance()->ResistanceExpTable), constants.MaxLevels.Resistance);

    const Season2& season = constants.Season2;
    ExpectRows<NaturalDict>(std::array{season.AlphaStoneType, season.BravoStoneType, season.CharlieStoneType});
    ExpectRows<Rankings>(season.Rankings);
    ExpectRow<Vouchers>(season.Voucher.Id);
    EXPECT_NE(Commodities::Find(season.Voucher.CommodityId), nullptr);

    const CostsYaml& costs = *CostsYaml::Instance();
    ExpectRow<Vouchers>(costs.BalloonTicket.VoucherId);
    EXPECT_EQ(costs.SkillUntrainVoucher.Vouchers.size(), 2);
    ExpectVoucherOptions(costs.SkillUntrainVoucher.Vouchers);
    // Calling value() makes this cost mandatory: if it is absent, the call throws and the test
    // fails. The same goes for reviving below.
    ExpectVoucherOptions(costs.OpenMap.value().Vouchers);
    ExpectVoucherOptions(costs.ReviveImmediately.value().Vouchers);
}

TEST_F(CrossReferences, FormulasUseOnlyTheParametersTheyAreGiven) {
    const CostsYaml& costs = *CostsYaml::Instance();
    EXPECT_GT(costs.Cargo.GetImmediateReceivingCost(60), 0);
    EXPECT_GT(costs.ClanWarpholeVisit.Amount.Evaluate<int>({{"left_time", 60}}), 0);
    EXPECT_GT(costs.ArtifactExtendFloor->Amount.Evaluate<int>({{"current_stories", 1}}), 0);
    // Both counts are zero, so the formula needs a fixed part: 10 + request_count * 5 gives 10 and
    // passes, while request_count * 5 gives 0 and fails.
    EXPECT_GT(costs.ReformTechSupportEstimate.Amount.Evaluate<int>({{"request_count", 0}, {"locked_tags_count", 0}}),
              0);
    for (const auto owner : costs.Estate.ExtendingCost | keys) {
        // The product is zero if either cost is, so an owner kind with no expanding cost fails as
        // well. Kinds are taken from ExtendingCost, so one listed only for expanding is not
        // visited.
        EXPECT_GT(costs.Estate.GetExtendingCost(owner, 1) * costs.Estate.GetExpandingCost(owner, 1), 0);
    }

    const Constants& constants = *Constants::Instance();
    EXPECT_GT(constants.Repair.GetRepairRequirementPerformance(1, 1), 0);
    EXPECT_GT(constants.Repair.Item.DurabilityResult.GetFailureDurability(10), 0);
    EXPECT_GT(constants.Repair.Artifact.DurabilityResult.GetFailureDurability(10), 0);
    EXPECT_GT(constants.FactionSupport.GetSupportLevel(1), 0);
    EXPECT_GT(constants.Pet.GetDomesticationProbability(1, 0.5f), 0);
    EXPECT_GT(constants.Pet.GetDomesticationEndTime({.DomesticateUntil = 60}), 0);
    // Takes the first task's id, so PetTasks must have at least one row; PlayerAndPets checks that
    // through ForRows.
    EXPECT_GT(constants.Pet.GetTaskEndTime({.TaskId = PetTasks::All().begin()->first}), 0);
}

} // namespace
} // namespace Tarvish::Yaml
