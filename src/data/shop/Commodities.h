// The catalogue of the cash shop, with its promotions and special deals.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Item.h"
#include "core/shared/Purchaser.h"
#include "core/shared/Season2.h"
#include "core/text/Gettext.h"
#include "data/shop/ContentDescription.h"
#include "data/shop/Contents.h"
#include "data/util/Singleton.h"
#include "data/util/SingletonDict.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct PromotionLink {
    Gettext MainText;
    Gettext SubText;
    Gettext HudText;
    std::string BackgroundColor;
    std::string Image;
    std::string CommodityId; ///< Opened by a click, unless there is a `WebLink`.
    std::string WebLink;
    std::string StartAt;
    std::string EndAt;
    SNAKE_FIELDS(MainText, SubText, HudText, Keyed("bg_color", BackgroundColor), Image, CommodityId, WebLink, StartAt,
                 EndAt)
};

/// A window in which a commodity can be bought.
struct PurchasableTime {
    std::string PurchaseStartsAt;
    std::string PurchaseEndsAt;
    SNAKE_FIELDS(PurchaseStartsAt, PurchaseEndsAt)

    /// Server times; 0 for a date that is absent or unreadable.
    double GetPurchaseStartsAt() const;
    double GetPurchaseEndsAt() const;
    bool IsValidAt(double time) const { return time > GetPurchaseStartsAt() && time < GetPurchaseEndsAt(); }
};

struct PeriodicCountsLimit {
    int Days = 0;
    int Counts = 0;
    SNAKE_FIELDS(Days, Counts)
};

struct PeriodicLimit {
    int Days = 0;
    int RenewalPeriod = 0;
    SNAKE_FIELDS(Days, RenewalPeriod)
};

struct PurchaseLimit {
    int MaxCount = 0;
    bool IsShowPeriod = false;
    std::vector<PurchasableTime> PurchasableTimes;
    Yaml::PeriodicCountsLimit PeriodicCountsLimit;
    Yaml::PeriodicLimit PeriodicLimit;
    bool IsSteamDlcOnly = false;
    SNAKE_FIELDS(MaxCount, IsShowPeriod, PurchasableTimes, PeriodicCountsLimit, PeriodicLimit,
                 Keyed("steam_dlc_only", IsSteamDlcOnly))
};

/// What a player must have reached to buy a commodity or to accept a part of one.
struct CommodityCondition {
    enum class Type { Unknown, Level, Resource };

    std::optional<int> MinLevel;
    std::optional<int> MaxLevel;
    std::optional<Shared::Season2::ResourceType> ResourceType;
    std::optional<int> WarpRushSupplyLevel;
    SNAKE_FIELDS(MinLevel, MaxLevel, Keyed("season2_resource_type", ResourceType),
                 Keyed("season2_supply_level", WarpRushSupplyLevel))

    Type ConditionType() const;
};

struct SubCommodityAcceptLimit {
    std::string ExpiresAt;
    SNAKE_FIELDS(ExpiresAt)
};

struct Commodity {
    Shared::Purchaser::CommodityType Type{};
    Gettext Name;
    std::string Icon;
    std::string LargeIcon;
    std::vector<std::string> IconColors;
    Gettext Description;
    Gettext FirstPurchaseDescription;
    ShopContents Contents;
    ShopContents DailyContents;
    std::string SourceCommodityId; ///< Another commodity whose contents are shown in place of these.
    Gettext Warning;
    std::string Category;
    std::vector<Shared::Purchaser::Tags> Tags;
    std::string IapProductId;
    Shared::Economy::Currency PriceCurrency{};
    std::int64_t PriceAmount = 0;
    std::int64_t OriginalPriceAmount = 0;
    std::int64_t GemAmount = 0;
    std::int64_t CoinAmount = 0;
    std::int64_t CoinBonus = 0;
    std::int64_t CoinFirstPurchaseBonus = 0;
    int Count = 0;
    int BonusMileage = 0;
    std::optional<Shared::Item::EquipSlotType> SlotType;
    int Order = 0;
    std::vector<ContentDescription> ContentDescriptions;
    Yaml::PurchaseLimit PurchaseLimit;
    std::optional<CommodityCondition> PurchaseCondition;
    int VoucherAmount = 0;
    std::string VoucherId;
    std::uint32_t SteamDlcAppId = 0;
    OrderedMap<std::string, Commodity> SubCommodities;
    std::optional<CommodityCondition> AcceptCondition;
    std::optional<Yaml::SubCommodityAcceptLimit> SubCommodityAcceptLimit;
    SNAKE_FIELDS(Type, Name, Icon, LargeIcon, IconColors, Description,
                 Keyed("description_first_purchase", FirstPurchaseDescription), Contents, DailyContents,
                 SourceCommodityId, Warning, Keyed("ui_category", Category), Tags, IapProductId, PriceCurrency,
                 PriceAmount, OriginalPriceAmount, GemAmount, CoinAmount, CoinBonus, CoinFirstPurchaseBonus, Count,
                 BonusMileage, SlotType, Order, ContentDescriptions, PurchaseLimit, PurchaseCondition, VoucherAmount,
                 VoucherId, SteamDlcAppId, SubCommodities, AcceptCondition, SubCommodityAcceptLimit)

    // Not inline, since the record holds a map of itself.
    Commodity();

    /// `Tags` as one set of bits.
    int SalesTag() const;
};

struct Commodities : Util::Singleton<Commodities> {
    std::vector<PromotionLink> PromotionLinks;
    OrderedMap<std::string, Commodity> PostedCommodities;
    OrderedMap<std::string, Commodity> TestCommodities; ///< Offered only while the server opens them.
    SNAKE_FIELDS(PromotionLinks, PostedCommodities, TestCommodities)

    /// Looks among the posted commodities, then among the test ones.
    static const Commodity* Find(const std::string& id);
};

struct SpecialDealBanner {
    Gettext Title;
    Gettext PromotionDescription;
    Gettext WarningDescription;
    Gettext ItemDescription;
    FIELDS(Keyed("banner_title", Title), Keyed("banner_promotion_description", PromotionDescription),
           Keyed("banner_warning_description", WarningDescription), Keyed("banner_item_description", ItemDescription))
};

/// By commodity id.
struct SpecialDealBannersDict : Util::SingletonDict<SpecialDealBannersDict, std::string, SpecialDealBanner> {};

} // namespace Tarvish::Yaml
