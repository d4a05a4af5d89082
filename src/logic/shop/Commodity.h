// One commodity of the cash shop: its table record with the player's limits from the server, and the rules for its
// price text, visibility, purchasability, described contents and order in a list.
#pragma once

#include "core/shared/Purchaser.h"
#include "core/values/ItemColor.h"
#include "core/values/Money.h"
#include "data/shop/Commodities.h"
#include "logic/items/ItemIcon.h"
#include "net/messages/shop/Shop.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class ItemData;
}

namespace Tarvish::Logic::Shop {

class Purchase;

/// The item that a described content previews, once its preset has come: the preset's item, wearing the icon and
/// colours with which the shop shows that content, so that its card looks like the row that opened it.
std::optional<ItemData> PreviewItem(const Yaml::ContentDescription& description);

class Commodity {
public:
    using ConditionType = Yaml::CommodityCondition::Type;

    Commodity(std::string id, const Yaml::Commodity& data);

    std::string Id;
    const Yaml::Commodity* Data = nullptr;
    ItemColor IconColor;
    /// The price as rich text; empty for a commodity without a price.
    std::string Currency;
    Tarvish::Money Money;
    int SalesTag = 0;
    /// The player's limits from the last purchasable list.
    Messages::CommodityInfo CommodityInfo;
    Yaml::CommodityCondition AcceptCondition;
    /// Empty unless the record has sub-commodities; sorted in the commodity order.
    std::vector<Commodity> SubCommodities;
    std::string IapProductId;
    bool IsValidProductData = false;
    std::vector<Yaml::ContentDescription> ContentDescriptions;

    /// A title or description set here wins over the record's.
    std::string FixedTitle;
    std::optional<std::string> FixedDescription;

    std::string Title() const { return GetTitle({}); }
    std::string GetTitle(const std::string& purchaseId) const;
    std::string Description() const { return GetDescription({}); }
    std::string GetDescription(const std::string& purchaseId) const;
    std::string Warning() const;
    std::int64_t CoinAmount() const { return Data->CoinAmount + Data->CoinBonus; }
    const Yaml::ShopContents& Contents();
    const Yaml::ShopContents& DailyContents();
    /// Tells that a package's effects apply at once; empty for other commodities.
    const std::string& PurchasedCaption();

    bool IsProduct() const { return !IapProductId.empty(); }
    bool IsFree();
    bool IsFirstPurchaseBonus(const std::string& purchaseId) const;
    bool HasFirstPurchaseBonus() const { return Data->CoinFirstPurchaseBonus > 0; }
    bool HasTag(Shared::Purchaser::Tags tag) const { return (SalesTag & static_cast<int>(tag)) != 0; }
    float GetDiscountRate() const;
    std::string GetCurrencyText(bool hasDiscountRatio);
    bool VoucherPurchasable() const { return !Data->VoucherId.empty() && Data->VoucherAmount > 0; }
    /// Whether the player's level lies within the purchase condition.
    bool IsPurchasable() const;
    bool IsVisible() const;
    /// A commodity of sub-commodities accepted step by step; with a type, only when the first one's condition is it.
    bool IsQuestPurchase(std::optional<ConditionType> type = {}) const;
    /// The player's purchase of such a commodity, or null.
    Purchase* GetQuestPurchase(std::optional<ConditionType> type = {}) const;
    /// How long the sale window that holds the present lasts; empty when the record shows no period.
    std::string GetRemainingTime() const;
    ItemIcon GetIcon(bool large) const;
    const Yaml::ContentDescription* GetContentDescription(const std::string& key) const;
    /// False while a description before the first previewable one is still loading.
    bool TryGetPreviewContent(const Yaml::ContentDescription*& description) const;

    bool DlcPurchasable() const;
    bool DlcVisible() const;
    std::uint32_t GetDlcId() const;

    /// Whether no purchase is left to the player for now.
    bool IsExhausted() const;
    /// Negative when this one comes first in a list.
    int CompareTo(const Commodity& other) const;
    bool operator<(const Commodity& other) const { return CompareTo(other) < 0; }

private:
    void Describe(const Yaml::ShopContents& contents);
    Yaml::ContentDescription& FindOrAddDescription(const std::string& key);
    static Yaml::ShopContents ResolveContents(const std::string& sourceId, bool daily);

    bool _isInitializeContents = false;
    Yaml::ShopContents _contents;
    bool _isInitializeDailyContents = false;
    Yaml::ShopContents _dailyContents;
    std::optional<std::string> _purchasedCaption;
    std::optional<bool> _isFree;
};

} // namespace Tarvish::Logic::Shop
