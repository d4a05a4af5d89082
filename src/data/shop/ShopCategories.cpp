/*
 * Sorts commodities into a tree of shop categories and decides which badges an item shows.
 * OnInitalized has to link the tree first, because IsShowPromotion and IsValidCommodity climb from
 * a category through its Parent pointers. The FindCategory overloads walk the same tree downwards
 * and return pointers into the table. For badges, an item is first reduced to ShopItemTraits, then
 * one trait is combined with the table's optional condition for that badge.
 */
#include "data/shop/ShopCategories.h"

#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "data/shop/Commodities.h"
#include "data/util/TableRegistry.h"

#include <algorithm>

namespace Tarvish::Yaml {

REGISTER_TABLE(ShopCategories, "/assets/purchaser/shop_ui_categories");

namespace {

// Goes from the top down, so that a ViewType passes through several levels: a root with "grid"
// gives it to a child without one, and that child to its own children. Parent points at elements
// of the Childs vectors, so growing or copying these afterwards would leave the links wrong.
void LinkChildren(ShopCategory& parent) {
    for (ShopCategory& child : parent.Childs) {
        child.Parent = &parent;
        if (child.ViewType.empty()) child.ViewType = parent.ViewType;
        LinkChildren(child);
    }
}

// The member pointer picks the badge's condition, which lets the five checks share this code. A
// missing table or condition puts no limit on the badge.
bool ShowsBadge(std::optional<ItemTextCondition> ShopUIOption::* badge, const ShopItemTraits& item) {
    const ShopCategories* table = ShopCategories::Instance();
    if (!table) return true;
    const std::optional<ItemTextCondition>& condition = table->ShopUIOptions.*badge;
    return !condition || condition->IsValid(item);
}

} // namespace

bool ShopCategoryCondition::IsValidCommodity(const std::string& id, const Commodity& commodity) const {
    if (!CommodityIds.empty() && std::ranges::count(CommodityIds, id) == 0) return false;
    // One common bit is enough: a Tag of 6 accepts a SalesTag of 4, since 4 & 6 is 4, but refuses
    // 1.
    if (Tag && (commodity.SalesTag() & static_cast<int>(*Tag)) == 0) return false;
    if (Type && commodity.Type != *Type) return false;
    return Category.empty() || commodity.Category == Category;
}

const ShopCategory* ShopCategory::FindChild(std::string_view key) const {
    const auto found = std::ranges::find(Childs, key, &ShopCategory::Key);
    return found != Childs.end() ? &*found : nullptr;
}

bool ShopCategory::IsShowPromotion() const {
    // The nearest category that sets a value decides, even when the value is false; if none does
    // up to the root, the result is false.
    return ShowPromotion ? *ShowPromotion : Parent && Parent->IsShowPromotion();
}

bool ShopCategory::IsValidCommodity(const std::string& id, const Commodity& commodity) const {
    // Each ancestor must accept the commodity first, so a child can only narrow its parent's list.
    // Within one category the conditions are alternatives.
    if (Parent && !Parent->IsValidCommodity(id, commodity)) return false;
    return Conditions.empty() || std::ranges::any_of(Conditions, [&](const auto& condition) {
               return condition.IsValidCommodity(id, commodity);
           });
}

// Without a prototype the item has no category, is dumpable and is not dyeable. Having no
// category, it then fails any badge condition that the table sets.
ShopItemTraits ShopItemTraits::Of(const PrototypePreset& preset) {
    const Prototype* prototype = PrototypeYaml::GetItemPrototype(preset.PrototypeId, preset.Level);
    return {
        .Category = prototype ? std::optional(prototype->Category) : std::nullopt,
        .Tradable = !preset.TradeLocked,
        .Dumpable = !prototype || !prototype->DumpLocked,
        .Dyeable = prototype && !prototype->Dyeables.empty(),
        .Repairable = preset.RepairRequirement && !preset.RepairRequirement->TagId.empty(),
        .Avatar = std::ranges::count(preset.Tags, "equipment_avatar", &PrototypePresetTag::Id) > 0,
    };
}

// An empty ItemCategory accepts nothing, so a condition that is present but empty hides its badge,
// while an absent one limits nothing.
bool ItemTextCondition::IsValid(const ShopItemTraits& item) const {
    return item.Category && std::ranges::count(ItemCategory, *item.Category) > 0;
}

std::span<const ShopCategory> ShopCategories::GetCategories() {
    // The empty span lets callers loop without checking for the table.
    return Instance() ? Instance()->Categories : std::span<const ShopCategory>();
}

const ShopCategory* ShopCategories::FindCategory(const Predicate& accepts) {
    return FindCategory(GetCategories(), accepts);
}

const ShopCategory* ShopCategories::FindCategory(std::span<const ShopCategory> categories, const Predicate& accepts) {
    for (const ShopCategory& category : categories) {
        // Only leaves are offered to the predicate; a category with children is merely passed
        // through.
        if (category.Childs.empty() && accepts(category)) return &category;
        if (const ShopCategory* leaf = FindCategory(category.Childs, accepts)) return leaf;
    }
    return nullptr;
}

const ShopCategory* ShopCategories::FindCategory(std::string_view key) {
    for (const ShopCategory& category : GetCategories()) {
        if (category.Key == key) return &category;
        // Children are tried before the next top category, so they win over a later top category
        // with the same key.
        if (const ShopCategory* child = category.FindChild(key)) return child;
    }
    return nullptr;
}

bool ShopCategories::IsShowTradeLock(const ShopItemTraits& item) {
    // A lock badge marks what the item cannot do, hence the negated trait here and in the next
    // three checks.
    return !item.Tradable && ShowsBadge(&ShopUIOption::ShowTradable, item);
}

bool ShopCategories::IsShowDumpLock(const ShopItemTraits& item) {
    return !item.Dumpable && ShowsBadge(&ShopUIOption::ShowDumpable, item);
}

bool ShopCategories::IsShowDyeLock(const ShopItemTraits& item) {
    return !item.Dyeable && ShowsBadge(&ShopUIOption::ShowDyeable, item);
}

bool ShopCategories::IsShowRepairLock(const ShopItemTraits& item) {
    return !item.Repairable && ShowsBadge(&ShopUIOption::ShowRepairable, item);
}

bool ShopCategories::IsShowAvator(const ShopItemTraits& item) {
    // Not negated, unlike the locks: this badge marks a trait that the item has.
    return item.Avatar && ShowsBadge(&ShopUIOption::ShowAvatar, item);
}

void ShopCategories::OnInitalized() {
    // Top categories keep a null Parent, which ends the upward climbs.
    for (ShopCategory& category : Categories) LinkChildren(category);
}

} // namespace Tarvish::Yaml
