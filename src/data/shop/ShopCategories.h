// The tree of the shop's tabs, and the rules for the badges shown beside its items.
#pragma once

#include "core/shared/Purchaser.h"
#include "core/text/Gettext.h"
#include "data/util/Singleton.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Commodity;
struct PrototypePreset;

/// A filter on commodities. Every criterion that it sets must hold.
struct ShopCategoryCondition {
    std::optional<Shared::Purchaser::Tags> Tag; ///< The commodity needs one of these bits.
    std::optional<Shared::Purchaser::CommodityType> Type;
    std::string Category;
    std::vector<std::string> CommodityIds;
    SNAKE_FIELDS(Tag, Type, Keyed("ui_category", Category), CommodityIds)

    bool IsValidCommodity(const std::string& id, const Commodity& commodity) const;
};

struct ShopCategory {
    std::optional<bool> ShowPromotion;
    std::string ViewType; ///< Inherited from the parent when the table gives none.
    std::vector<ShopCategory> Childs;
    std::string Key;
    Gettext Name;
    Gettext Icon;
    std::vector<ShopCategoryCondition> Conditions;
    const ShopCategory* Parent = nullptr;
    SNAKE_FIELDS(ShowPromotion, ViewType, Childs, Key, Name, Icon, Keyed("commodities", Conditions))

    const ShopCategory* FindChild(std::string_view key) const;
    bool IsShowPromotion() const;
    /// Whether the parent lists the commodity and one of this category's conditions, if it has any, accepts it.
    bool IsValidCommodity(const std::string& id, const Commodity& commodity) const;
};

/// What the badge rules need to know of an item.
struct ShopItemTraits {
    std::optional<std::string> Category; ///< Of its prototype, when it has one.
    bool Tradable = false;
    bool Dumpable = false;
    bool Dyeable = false;
    bool Repairable = false;
    bool Avatar = false;

    static ShopItemTraits Of(const PrototypePreset& preset);
};

struct ItemTextCondition {
    std::vector<std::string> ItemCategory;
    SNAKE_FIELDS(ItemCategory)

    bool IsValid(const ShopItemTraits& item) const;
};

/// The item categories that show each badge. Without a condition, all do.
struct ShopUIOption {
    std::optional<ItemTextCondition> ShowTradable;
    std::optional<ItemTextCondition> ShowRepairable;
    std::optional<ItemTextCondition> ShowDyeable;
    std::optional<ItemTextCondition> ShowDumpable;
    std::optional<ItemTextCondition> ShowAvatar;
    SNAKE_FIELDS(ShowTradable, ShowRepairable, ShowDyeable, ShowDumpable, ShowAvatar)
};

struct ShopCategories : Util::Singleton<ShopCategories> {
    using Predicate = std::function<bool(const ShopCategory&)>;

    std::vector<ShopCategory> Categories;
    ShopUIOption ShopUIOptions;
    FIELDS(Keyed("shop_ui_categories", Categories), Keyed("shop_ui_options", ShopUIOptions))

    static std::span<const ShopCategory> GetCategories();
    /// The first leaf, depth first, that the predicate accepts.
    static const ShopCategory* FindCategory(const Predicate& accepts);
    static const ShopCategory* FindCategory(std::span<const ShopCategory> categories, const Predicate& accepts);
    /// Searches the top categories and their direct children only.
    static const ShopCategory* FindCategory(std::string_view key);

    static bool IsShowTradeLock(const ShopItemTraits& item);
    static bool IsShowDumpLock(const ShopItemTraits& item);
    static bool IsShowDyeLock(const ShopItemTraits& item);
    static bool IsShowRepairLock(const ShopItemTraits& item);
    static bool IsShowAvator(const ShopItemTraits& item);

    void OnInitalized();
};

} // namespace Tarvish::Yaml
