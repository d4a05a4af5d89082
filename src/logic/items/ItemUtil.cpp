/*
 * Orders, searches and describes items for the rest of the program. Each sort option maps to a
 * comparison function that returns a negative, zero or positive number, and SortItems applies it
 * and reverses the result for a descending order. Most comparisons end in the item id, so that
 * different items do not tie. The list helpers pass over null entries, whereas sorting needs a
 * list without them. The remaining functions read attributes of an item or build display texts
 * from items and server records.
 */
#include "logic/items/ItemUtil.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Prototypes.h"
#include "data/items/Tags.h"
#include "logic/items/ItemData.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/messages/crafting/Gathering.h"
#include "ui/framework/utility/Pictures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Tarvish::ItemUtil {
namespace {

// Brings a result down to -1, 0 or 1, since string comparison promises only its sign and not its
// size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

int CompareText(const std::string& a, const std::string& b) {
    return Sign(a.compare(b));
}

// Categories outside the table share the largest rank. Ranks are only compared, never subtracted,
// so that value cannot overflow.
int CategoryRank(const std::string& category) {
    static const std::map<std::string, int, std::less<>> PriorCategoryOrder{
        {"weapon/tool", 1}, {"clothing", 2}, {"accessory", 3}};
    const auto found = PriorCategoryOrder.find(category);
    return found == PriorCategoryOrder.end() ? std::numeric_limits<int>::max() : found->second;
}

float CurrentDurability(const ItemData& item) {
    return item.Durability ? item.Durability->Get() : 0;
}

int Then(int first, int rest) {
    return first != 0 ? first : rest;
}

} // namespace

int ItemBaseComparison(const ItemData& a, const ItemData& b) {
    return CompareText(a.Id, b.Id);
}

// Equal prototypes, two missing ones included, give 0, and an item without a prototype comes
// before one that has it. From there on both can be dereferenced.
int ComparePrototype(const ItemData& a, const ItemData& b) {
    if (a.Prototype == b.Prototype) return 0;
    if (!a.Prototype) return -1;
    if (!b.Prototype) return 1;
    const auto& pa = *a.Prototype;
    const auto& pb = *b.Prototype;
    if (pa.Category != pb.Category) {
        // The lower rank compares as greater: "weapon/tool" (1) against "clothing" (2) gives 1, so
        // tools come last in ascending order and first in descending. Two unlisted categories tie
        // here and are ordered by their text.
        const int ranks = CategoryRank(pb.Category) > CategoryRank(pa.Category)   ? 1
                          : CategoryRank(pb.Category) < CategoryRank(pa.Category) ? -1
                                                                                  : 0;
        return Then(ranks, CompareText(pa.Category, pb.Category));
    }
    // The item with fewer subcategories comes first. Past this check the sizes are equal, so one
    // index is valid for both lists in the loop.
    if (pa.SubCategories.size() != pb.SubCategories.size())
        return pa.SubCategories.size() < pb.SubCategories.size() ? -1 : 1;
    for (std::size_t i = 0; i < pa.SubCategories.size(); ++i) {
        if (const int sub = CompareText(pa.SubCategories[i], pb.SubCategories[i])) return sub;
    }
    return CompareText(a.PrototypeName, b.PrototypeName);
}

// The first difference decides, so the order of these checks is the sort order. Directions vary:
// worn and destroyed items go behind others, unstable ones ahead, a modified count of 3 comes
// before 1, but level 2 before level 5.
int ItemDefaultComparison(const ItemData& a, const ItemData& b) {
    if (a.IsEquipments != b.IsEquipments) return a.IsEquipments ? 1 : -1;
    if (a.SafeLevel != b.SafeLevel) return a.SafeLevel > b.SafeLevel ? 1 : -1;
    if (a.IsDestroyed() != b.IsDestroyed()) return a.IsDestroyed() ? 1 : -1;
    if (a.Unstable != b.Unstable) return a.Unstable ? -1 : 1;
    if (const int prototype = ComparePrototype(a, b)) return prototype;
    if (a.ModifiedCount != b.ModifiedCount) return b.ModifiedCount > a.ModifiedCount ? 1 : -1;
    if (a.Level != b.Level) return a.Level < b.Level ? -1 : 1;
    const float da = CurrentDurability(a);
    const float db = CurrentDurability(b);
    // The threshold is the smallest positive float, so practically any difference counts. The more
    // durable item comes first, the reverse of ItemDurabilityComparison.
    if (std::abs(da - db) > std::numeric_limits<float>::denorm_min()) return da > db ? -1 : 1;
    return Then(CompareText(a.Name, b.Name), ItemBaseComparison(a, b));
}

int ItemLevelComparison(const ItemData& a, const ItemData& b) {
    if (a.Level != b.Level) return a.Level < b.Level ? -1 : 1;
    return ItemBaseComparison(a, b);
}

// Compares whole hundredths, dropping the rest: 0.504 and 0.509 both become 50 and are then
// ordered by id.
int ItemDurabilityComparison(const ItemData& a, const ItemData& b) {
    const auto da = static_cast<int>(CurrentDurability(a) * 100);
    const auto db = static_cast<int>(CurrentDurability(b) * 100);
    if (da != db) return da < db ? -1 : 1;
    return ItemBaseComparison(a, b);
}

int ItemWeightComparison(const ItemData& a, const ItemData& b) {
    if (a.Size != b.Size) return a.Size < b.Size ? -1 : 1;
    return ItemBaseComparison(a, b);
}

// Coloured items come before uncoloured ones, and otherwise the first colour decides. There is no
// fallback to the id, so items whose colours compare equal stay tied.
int ItemColorComprison(const ItemData& a, const ItemData& b) {
    const bool ca = a.Colors().HasValue();
    const bool cb = b.Colors().HasValue();
    if (ca != cb) return ca ? -3 : 3;
    return UIUtility::ColorComparison(a.Colors().GetColor(0), b.Colors().GetColor(0));
}

Comparison GetItemComparison(SortOption option) {
    switch (option) {
    case SortOption::Default: return &ItemDefaultComparison;
    case SortOption::Level: return &ItemLevelComparison;
    case SortOption::Weight: return &ItemWeightComparison;
    case SortOption::Durability: return &ItemDurabilityComparison;
    case SortOption::Color: return &ItemColorComprison;
    default: return nullptr;
    }
}

void SortItems(ItemList* items, SortOption option, bool descending) {
    const Comparison comparison = GetItemComparison(option);
    if (!items || !comparison) return;
    // Entries are dereferenced unchecked, so the list must hold no null. Ties keep their earlier
    // order, but the reversal for a descending sort turns that round as well.
    std::ranges::stable_sort(*items, [comparison](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
    if (descending) std::ranges::reverse(*items);
}

// Null entries are left out, so positions in the result need not match those in the list.
std::vector<std::string> ItemsToIds(const ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        if (item) ids.push_back(item->Id);
    }
    return ids;
}

// The kept list shares its items with the source: a change to an item shows in both.
ItemList Filtering(const ItemList& items, const std::function<bool(const ItemData&)>& predicate) {
    ItemList kept;
    for (const auto& item : items) {
        if (item && predicate(*item)) kept.push_back(item);
    }
    return kept;
}

int Counting(const ItemList& items, const std::function<bool(const ItemData&)>& predicate) {
    return static_cast<int>(std::ranges::count_if(items, [&](const auto& item) { return item && predicate(*item); }));
}

bool Exist(const ItemList& items, const std::function<bool(const ItemData&)>& predicate) {
    return std::ranges::any_of(items, [&](const auto& item) { return item && predicate(*item); });
}

// The position counts null entries too, so it can index the given list directly. With duplicate
// ids the first one is found.
int IndexOf(const ItemList* items, const std::string& id) {
    if (!items) return -1;
    for (std::size_t i = 0; i < items->size(); ++i) {
        if ((*items)[i] && (*items)[i]->Id == id) return static_cast<int>(i);
    }
    return -1;
}

std::set<std::string> SelectManyTags(const ItemList& items) {
    std::set<std::string> tags;
    for (const auto& item : items) {
        if (!item) continue;
        for (const TagData& tag : item->Tags()) tags.insert(tag.Id);
    }
    return tags;
}

std::optional<std::string> GetModel(const ItemData* item, bool isMale) {
    if (!item) return std::nullopt;
    const auto lower = [](std::string text) {
        // The character passes through unsigned char because std::tolower is undefined for
        // negative values other than EOF.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    // Bare hands are settled before any model attribute is read, so a model named on such an item
    // is ignored.
    if (const std::string* framework = item->GetStringAttribute("weapon_framework");
        framework && lower(*framework) == "barehand")
        return "";
    const std::string* model = item->GetStringAttribute(isMale ? "male_model" : "female_model");
    // The common model is used only when the one for the sex is absent or empty. A "none" there
    // counts as an answer and ends in no model, without trying the common one.
    if (!model || model->empty()) model = item->GetStringAttribute("model");
    if (!model || model->empty() || lower(*model) == "none") return std::nullopt;
    return *model;
}

int GetPetEntityType(const ItemData* item) {
    return item ? static_cast<int>(item->GetFloatAttribute("pet_entity_type")) : 0;
}

bool IsCapturable(const ItemData* item) {
    return item && !item->IsDestroyed() && item->HasTag("capturable");
}

// A performance that lacks either the effect or its level is skipped. An effect named by two
// performances is listed twice, and fractions of a level are dropped.
std::vector<std::pair<std::string, int>> GetStatusEffects(const ItemData& item) {
    std::vector<std::pair<std::string, int>> effects;
    for (const auto& performance : item.Performances()) {
        const auto effect = performance.Strs.find("effect_on");
        const auto level = performance.Nums.find("effect_on_level");
        if (effect != performance.Strs.end() && level != performance.Nums.end())
            effects.emplace_back(effect->second, static_cast<int>(level->second));
    }
    return effects;
}

std::string LocalizedTagNamesAndLevels(const std::vector<std::pair<std::string, int>>* tags) {
    if (!tags) return "";
    std::string text;
    for (const auto& [id, level] : *tags) text += L10N::T::Format("<tag>{0},{1}</tag>[size=40] [/size]", id, level);
    return text;
}

std::string LocalizedDurability(float current, float maximum) {
    const std::string now = L10N::T::Format("{0:0.#}", current);
    const std::string max = L10N::T::Format("{0:0.#}", maximum);
    // At zero or below, the colour tags enclose only the current figure; the slash and the maximum
    // stay outside.
    return current > 0 ? now + "/" + max : "[c][A13A2B]" + now + "[-][/c]/" + max;
}

std::string LocalizedModifiableCount(int count) {
    return L10N::T::_("x{0}", count);
}

std::string ActionInfoDetailString(const Messages::ActionInfo& info) {
    std::string text = L10N::T::Format("{0:P0}", info.SuccessRatio);
    if (info.RelatedCategory != Shared::Skill::Category::Invalid) {
        const int level =
            SkillSystem::HasInstance() ? SkillSystem::Instance()->GetCategoryLevel(info.RelatedCategory) : 0;
        text += L10N::T::Format(" {0}: {1}", LocalizeUtil::Get(info.RelatedCategory), level);
    }
    if (info.RelatedAbility != Shared::Ability::Derived::Invalid) {
        const float value =
            StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->GetDeriveds(info.RelatedAbility, 0) : 0;
        text += L10N::T::Format(" {0}: {1}", L10N::T::GetName(info.RelatedAbility), static_cast<int>(value));
    }
    return text;
}

std::string ItemQualityString(const Messages::Item& record) {
    std::vector<std::string> texts;
    for (const auto& change : record.TagModifications) {
        // A tag that was changed but is no longer on the item counts as level 0.
        const auto current = std::ranges::find(record.Tags, change.Id, &Messages::Tag::Id);
        const int level = current == record.Tags.end() ? 0 : current->Level;
        const Yaml::Tag* tag = Yaml::TagYaml::Get(change.Id);
        if (!tag || !tag->Visible) continue;
        std::string text = tag->Name;
        if (tag->VisibleLevel) {
            // The change is a difference, so the earlier level is the current one minus it: level
            // 5 after a change of 2 reads 3 → 5. When the two are equal the tag started from 0,
            // and only the new level is shown.
            text = change.Level == level ? L10N::T::_("{0} {1:lv:}", text, change.Level)
                                         : L10N::T::_("{0} {1:lv:} → {2:lv:}", text, level - change.Level, level);
        }
        texts.push_back(std::move(text));
    }
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return std::string(L10N::T::Format("{0}", joined));
}

} // namespace Tarvish::ItemUtil
