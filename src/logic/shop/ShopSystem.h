// The cash shop's system: the commodities of the table with the player's limits, the storage box of purchases, the
// sub-commodities that may be received, the first-purchase history, the special deals and the commodities the player
// has seen. It sends every shop request; the server's answers are the only way a purchase is made.
#pragma once

#include "app/GameSystem.h"
#include "core/caching/AsyncCachedData.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "logic/shop/Commodity.h"
#include "net/messages/shop/Shop.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Purchase;
}

class ShopSystem : public GameSystem<ShopSystem> {
    COMPONENT(ShopSystem, GameSystem)

public:
    using Commodity = Logic::Shop::Commodity;
    using Purchase = Logic::Shop::Purchase;
    using ConditionType = Yaml::CommodityCondition::Type;
    using CommodityList = std::vector<Commodity*>;

    static constexpr std::string_view ReadCommoditiesKey = "read_commodities";
    static constexpr float PurchasableCacheSeconds = 10;

    Event<> PurchasesUpdated;
    Event<> AcceptableSubPurchasesUpdated;
    /// Told the purchase id, the commodity id and the sub-commodity id.
    Event<const std::string&, const std::string&, const std::string&> AcceptableSubPurchaseItem;
    Event<> UserFirstPurchaseHistoryUpdated;
    Event<> ReadCommoditiesChanged;
    Event<> SpecialDealsUpdated;
    Event<> NewSpecialDealCommoditiesReleased;

    /// Sorted by `ExpiresAt`.
    std::vector<Messages::SpecialDeal> SpecialDeals;
    double SpecialDealsMinExpiresAt = 0;
    /// A deal that is new since the list before; screens clear it.
    std::string FreshSpecialDealId;

    ~ShopSystem() override;

    /// Newest first.
    const std::vector<std::shared_ptr<Purchase>>& Purchases() const { return _purchases; }
    /// Null before the first answer.
    const CommodityList* PurchasableList() const;
    bool HasSpecialDeals() const { return !SpecialDeals.empty(); }

    Commodity* GetCommodity(const std::string& id);
    Commodity* FindCommodityByProductId(const std::string& productId);
    const auto& AllCommodities() const { return _commodityDict; }
    Purchase* GetPurchase(const std::string& purchaseId) const;
    int PurchaseIndexOf(const std::string& purchaseId) const;
    const Messages::AcceptableSubPurchase* GetAcceptableSubPurchase(const std::string& purchaseId) const;
    const auto& GetAcceptableSubPurchase() const { return _acceptableSubPurchases; }
    bool HasAcceptableSubPurchase(std::optional<ConditionType> type = {}) const;
    /// The purchase that took the commodity's first-purchase bonus, if any.
    std::optional<std::string> GetFirstPurchasedId(const std::string& commodityId) const;

    bool IsReadCommodity(const std::string& id) const { return _readCommodities.contains(id); }
    void AddReadCommodities(const std::vector<Commodity*>& commodities);
    void ResetReadCommodities();
    void LoadReadCommodities();
    void SaveReadCommodities();

    void GetPurchases();
    void GetAcceptableSubPurchases();
    void GetUserFirstPurchaseHistory();
    void GetSpecialDeals();
    /// Answers from a list younger than ten seconds unless `immediately`.
    void GetPurchasableCommodities(Callback<void(const CommodityList&)> callback, bool immediately = false);

    /// Told the `Purchased` answer and whether vouchers paid; any other answer calls `onFailure`.
    void PurchaseCommodity(Commodity& commodity, Callback<void(const Messages::Purchased&, bool)> onSuccess,
                           Callback<> onFailure);
    void AcceptPurchase(const std::string& purchaseId, Callback<void(bool)> callback = {});
    void AcceptSubPurchase(const std::string& purchaseId, const std::string& subId, Callback<void(bool)> callback = {});
    static void SendTarvishCoin(const std::string& recipientEntityId, int amount, Callback<> onSuccess);

    /// Whether the shop is switched on; the first time it is, the table is built and the lists asked for.
    void CheckAvailable();
    bool IsAvailable() const { return _isAvailable; }

    void SetSpecialDeals(std::vector<Messages::SpecialDeal> deals);

private:
    struct NewAcceptablePurchase {
        std::string PurchaseId;
        std::string CommodityId;
        std::string SubId;
    };

    void OnAwake() override;
    void OnStart() override;
    void OnReady();
    void InitCommodityList();
    void FetchPurchasable(const CommodityList& cached, Callback<void(const CommodityList&)> onResult);
    void OnPurchases(const Messages::Purchases& record);
    void OnAcceptableSubPurchases(const Messages::AcceptableSubPurchases& record);
    void OnPurchased(Commodity& commodity);
    Routine CheckSpecialDeals(double seconds);

    OrderedMap<std::string, std::unique_ptr<Commodity>> _commodityDict;
    std::unique_ptr<AsyncCachedData<CommodityList>> _purchasableCommodities;
    bool _hasPurchasableList = false;
    bool _isAvailable = false;
    std::vector<std::shared_ptr<Purchase>> _purchases;
    OrderedMap<std::string, Messages::AcceptableSubPurchase> _acceptableSubPurchases;
    std::set<std::string> _readCommodities;
    OrderedMap<std::string, std::string> _userFirstPurchaseHistory;
    RoutineHandle _specialDealsCheck;
};

} // namespace Tarvish
