// The records of the shop and its storage box.
#pragma once

#include "core/shared/Economy.h"
#include "net/messages/items/Items.h"
#include "net/wire/AnyOf.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One purchase in the storage box whose commodity offers sub-commodities.
struct AcceptableSubPurchase {
    std::string PurchaseId;
    std::string CommodityId;
    std::vector<std::string> AcceptableSubIds;
    NESTED_RECORD(PurchaseId, CommodityId, AcceptableSubIds)
};

/// The purchase limits of one commodity.
struct CommodityInfo {
    std::string Id;
    std::optional<int> MaxPurchasableCount;
    std::optional<double> PeriodicPurchasableAt;
    std::optional<int> PeriodicPurchasableCount;
    std::optional<double> SpecialDealExpiresAt;
    NESTED_RECORD(Id, MaxPurchasableCount, PeriodicPurchasableAt, PeriodicPurchasableCount, SpecialDealExpiresAt)
};

struct EmotionPurchaseContent {
    std::string Emotion;
    RECORD(71294575, Emotion)
};

struct ItemPurchaseContent {
    Messages::Item Item;
    RECORD(71294574, Item)
};

/// One purchase of the shop's storage box.
struct Purchase {
    std::string Id;
    std::string CommodityId;
    double PurchasedAt = 0;
    std::optional<double> AcceptedAt;
    double ExpiresAt = 0;
    AnyOf<ItemPurchaseContent, EmotionPurchaseContent> Content;
    std::optional<OrderedMap<std::string, double>> SubAcceptedAt;
    RECORD(510399, Id, CommodityId, PurchasedAt, AcceptedAt, ExpiresAt, Content, SubAcceptedAt)
};

/// One special offer of the shop.
struct SpecialDeal {
    std::string CommodityId;
    double ExpiresAt = 0;
    Shared::Economy::Currency PriceCurrency{};
    int64_t PriceAmount = 0;
    std::optional<int64_t> OriginalPriceAmount;
    NESTED_RECORD(CommodityId, ExpiresAt, PriceCurrency, PriceAmount, OriginalPriceAmount)
};

struct UserFirstPurchase {
    std::string CommodityId;
    std::string PurchaseId;
    NESTED_RECORD(CommodityId, PurchaseId)
};

// ---- Requests ----

struct GetAcceptableSubPurchases {
    RECORD(259674)
};

/// Asks for the purchase limits. Answered by Commodities.
struct GetCommodities {
    RECORD(856700)
};

/// Takes a purchase out of the storage box or takes one sub-commodity of it.
struct AcceptPurchase {
    std::string PurchaseId;
    std::string SubId;
    RECORD(5247809, PurchaseId, SubId)
};

/// Answered by Purchased.
struct PurchaseCommodity {
    std::string CommodityId;
    RECORD(856710, CommodityId)
};

/// Answered by Purchased.
struct PurchaseCommodityWithVoucher {
    std::string CommodityId;
    RECORD(841253, CommodityId)
};

/// Asks for the storage box.
struct GetPurchases {
    RECORD(510397)
};

struct AcceptQORCoupon {
    std::string CouponNum;
    std::string WispToken;
    RECORD(2345690, CouponNum, WispToken)
};

/// Answered by SpecialDeals.
struct GetSpecialDeals {
    RECORD(259680)
};

/// Answered by UserFirstPurchaseHistory.
struct GetUserFirstPurchaseHistory {
    RECORD(856720)
};

// ---- Answers and notices ----

/// The answer to GetAcceptableSubPurchases.
struct AcceptableSubPurchases {
    std::vector<AcceptableSubPurchase> Ids;
    RECORD(259675, Ids)
};

/// The answer to GetCommodities.
struct Commodities {
    std::vector<CommodityInfo> CommodityInfos;
    RECORD(856701, CommodityInfos)
};

/// The answer to PurchaseCommodity or PurchaseCommodityWithVoucher.
struct Purchased {
    std::vector<Purchase> Purchases;
    RECORD(856711, Purchases)
};

struct Purchases {
    std::vector<Purchase> _Purchases;
    RECORD(510398, _Purchases)
};

/// The answer to GetSpecialDeals.
struct SpecialDeals {
    std::vector<SpecialDeal> Deals;
    RECORD(259681, Deals)
};

/// The answer to GetUserFirstPurchaseHistory.
struct UserFirstPurchaseHistory {
    std::vector<UserFirstPurchase> _UserFirstPurchaseHistory;
    RECORD(856721, _UserFirstPurchaseHistory)
};

// ---- Part of the protocol, but not used by this client ----

struct AcceptAllPurchases {
    RECORD(5247810)
};

struct ClaimedDlc {
    std::vector<std::string> DlcIds;
    RECORD(841262, DlcIds)
};

struct GetClaimedDlc {
    RECORD(841261)
};

struct PurcasesAccepted {
    int TotalCount = 0;
    int AcceptedCount = 0;
    std::vector<LocalizedText> Errors;
    RECORD(5247811, TotalCount, AcceptedCount, Errors)
};

struct PurchaseCommodityWithSteamDlc {
    std::string AppId;
    std::string CommodityId;
    std::string SessionTicket;
    RECORD(841260, AppId, CommodityId, SessionTicket)
};

struct PurchaseContent {
    NESTED_RECORD()
};

struct PurchaseRPiece {
    RECORD(19021103)
};

struct GetPurchaseRPieceInfo {
    RECORD(19021101)
};

struct PurchaseRPieceInfo {
    int PurchasedCount = 0;
    double ResetCountAt = 0;
    RECORD(19021102, PurchasedCount, ResetCountAt)
};

} // namespace Tarvish::Messages
