/*
 * Turns one reward of a skill level into marked-up text for the skill screens. Both public methods
 * run through Append, which picks the wording by reward type; they differ only in whether recipe
 * and blueprint names become links. Recipes, blueprints, modifiers and seeds are looked up while
 * the text is built, and those not found are left out. The text is added to the caller's builder,
 * which may already hold other lines.
 */
#include "logic/skills/SkillReward.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/pets/Animals.h"
#include "data/progress/Modifiers.h"
#include "data/progress/Skills.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/skills/SkillTree.h"

namespace Tarvish::Logic::Skill {

using L10N::T::_;

namespace {

void AppendLine(std::string& builder, const std::string& line) {
    builder += line;
    builder += '\n';
}

/// The names of those the recipe system knows; of a learned level only those the player has.
template <class Find>
std::vector<std::string> Entries(const std::vector<std::string>& ids, State state, bool links, Find find,
                                 std::string_view linkFormat) {
    std::vector<std::string> entries;
    for (const auto& id : ids) {
        const Crafting::CategoryItem* item = find(id);
        // An unknown id is dropped in any state. A learned level also drops what the player does
        // not have: of three known recipes with two available it names two, while another state
        // names all three.
        if (!item || (state == State::Learned && !item->Available)) continue;
        // The link format takes the name as {0} and the id as {1}, so the id goes into the target
        // and the name is what the player reads.
        entries.push_back(links ? L10N::T::Format(linkFormat, item->Name, id) : item->Name);
    }
    return entries;
}

// Shows at most one decimal and drops a zero one: 5 gives "5" and 2.5 gives "2.5".
std::string ModifierValue(float value) {
    return L10N::T::Format("{0:0.#}", value);
}

} // namespace

// The fields are held by value, so the reward does not lean on the table row after this.
Reward::Reward(std::string id, const Yaml::Reward& record)
    : Id(std::move(id)), Type(record.Type), Category(record.Category), CategoryLevel(record.CategoryLevel),
      Name(record.Name), RecipeIds(record.RecipeIds), BlueprintIds(record.BlueprintIds), Modifiers(record.Modifiers),
      Modifier(record.Modifier), Value(record.Value), SeedId(record.SeedId), ActionIds(record.ActionIds),
      EntityTypes(record.EntityTypes) {}

void Reward::ToReadableText(std::string& builder, State state) const {
    Append(builder, state, false);
}

void Reward::ToReadableLinkText(std::string& builder, State state) const {
    Append(builder, state, true);
}

void Reward::Append(std::string& builder, State state, bool links) const {
    using Type = Shared::Skill::RewardType;
    // Both lambdas return the common CategoryItem, which lets Entries serve recipes and blueprints
    // alike.
    const auto recipe = [](const std::string& id) -> const Crafting::CategoryItem* {
        return RecipeSystem::GetRecipe(id);
    };
    const auto blueprint = [](const std::string& id) -> const Crafting::CategoryItem* {
        return RecipeSystem::GetBlueprint(id);
    };
    switch (this->Type) {
    case Type::Generator: AppendLine(builder, _("[f1eee8]{0}[-] [bcb4a8]채집 요령[-]", Name)); break;
    case Type::Recipe: {
        const auto names = Entries(RecipeIds, state, links, recipe, "<ref>ui://Recipe/Crafting/{1},{0}</ref>");
        // When each id was filtered out no line is written, since the label would stand there
        // without a name.
        if (!names.empty()) AppendLine(builder, _("[f1eee8]{0:l:{}|, }[-] [bcb4a8]제작 방법[-]", names));
        break;
    }
    case Type::Blueprint: {
        const auto names = Entries(BlueprintIds, state, links, blueprint, "<ref>ui://Recipe/Building/{1},{0}</ref>");
        if (!names.empty()) AppendLine(builder, _("[f1eee8]{0:l:{}|, }[-] [bcb4a8]설치 방법[-]", names));
        break;
    }
    case Type::CombatCapability:
    case Type::SocialCapability:
    case Type::LivingCapability:
    case Type::WeaponEnhancement:
        for (const auto& [key, value] : Modifiers) {
            const auto* modifier = Yaml::SkillModifierYaml::Get(key);
            if (!modifier) continue;
            const std::string shown = ModifierValue(value);
            // A "sum" modifier is added to a value and so carries a plus: 5 is shown as "+5",
            // where another kind shows "5".
            AppendLine(builder, modifier->ReduceType == "sum"
                                    ? _("[f1eee8]{0}[-] [fad257]+{1}[-]", modifier->Name, shown)
                                    : _("[f1eee8]{0}[-] [fad257]{1}[-]", modifier->Name, shown));
        }
        break;
    case Type::Action: AppendLine(builder, _("[f1eee8]{0}[-] [fad257]습득[-]", Name)); break;
    case Type::ActionEnhancement:
        if (const auto* modifier = Yaml::SkillModifierYaml::Get(Modifier)) {
            const std::string shown = modifier->ReduceType == "sum"
                                          ? modifier->GetValueString(Value, "={0}", "+{0}", "-{0}")
                                          : L10N::T::Format(modifier->GetValueFormat(), Value);
            AppendLine(builder, _("[bcb4a8]{0}[-] [fad257]{1}[-]", modifier->Name, shown));
        }
        break;
    case Type::Farming:
        if (const auto* seed = Yaml::PrototypeYaml::GetItemPrototype(SeedId, 1))
            AppendLine(builder, _("[f1eee8]{0}[-] [bcb4a8]재배 가능[-]", seed->Name));
        break;
    case Type::PetTameable: {
        std::vector<std::string> names;
        for (const int type : EntityTypes) names.push_back(Yaml::AnimalYaml::GetName(type));
        AppendLine(builder, _("[f1eee8]{0:l:{}|, }[-] [fad257]포획 기술 습득[-]", names));
        break;
    }
    default: break;
    }
    // The fallback looks at the whole builder, not at this reward's own part. A recipe reward with
    // no names to show gives its type and id on an empty builder, but adds nothing after earlier
    // lines.
    if (builder.empty()) builder += L10N::T::Format("{0}: {1}\n", EnumName(this->Type), Id);
}

} // namespace Tarvish::Logic::Skill
