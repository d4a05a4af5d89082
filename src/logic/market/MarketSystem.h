// The player market's gateway to the game server: it sends every market request while the market is switched on,
// hands product lists to the latest caller, keeps the favourite products, builds the category tree from the item
// prototypes, and turns the server's sale and payment notices into events.
#pragma once

#include "app/GameSystem.h"
#include "core/values/Observable.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/market/MarketCategory.h"
#include "logic/notification/ToggleNotification.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/market/Market.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;

class MarketSystem : public GameSystem<MarketSystem> {
    COMPONENT(MarketSystem, GameSystem)

public:
    /// The lowest durability, as a share of the gauge, at which the sell screen offers an item.
    static constexpr float RegistrationLimitedDurability = 0.9f;

    /// Told the product list, or null when none came; `latest` is false for a request that a newer one superseded.
    using ProductsResult = Callback<void(const Messages::Products* products, bool latest)>;

    Event<> SuccessItemBuy;
    Event<bool> OnProductCollectiblePaymentExists;
    Event<const Messages::ProductSold&> OnProductSold;
    Event<const Messages::MarketPaymentReceived&> OnProductPaymentReceived;
    Event<const Messages::ProductStateUpdated&> OnProductStateUpdated;

    Observable<bool> HasExpired{false};
    bool HasCollectiblePayment = false;
    /// The menu's badge: on while goods have expired or a payment waits to be collected.
    Notification::Toggle Badge{NotificationType::Important};
    std::vector<Logic::Market::Category> CategoryYamlData;

    /// Sends nothing, and gives a registrar that drops its handlers, while the market is switched off.
    template <class T>
    Network::ReplyMessageHandlerRegistrar Send(const T& record) {
        if (!OptionSystem::IsMarketEnabled()) return Network::ReplyMessageHandlerRegistrar::Empty;
        return Connections::Frontend().Send(record);
    }

    void GetProducts(Network::ReplyMessageHandlerRegistrar registrar, ProductsResult onResult);
    void BuyCommodity(const std::string& productId, Callback<void(bool)> onResult = {});
    void UnregisterCommodity(const std::string& productId, Callback<void(bool)> onResult = {});
    void WithdrawCommodity(const std::string& productId, Callback<void(bool)> onResult = {});
    /// Collects the money of every sale at once; `onCollected` hears of the answer.
    void CollectAllPayments(Callback<> onCollected);
    void RegisterCommodity(const std::vector<const ItemData*>& items, std::int64_t price, float duration);
    void GetExpiredProduct();
    void GetFavoriteProduct(Callback<> onResult = {});
    bool IsFavoriteSystemOnline() const { return _favoritesIds.has_value(); }
    bool IsFavorite(const std::string& productId) const;
    /// Told (success, whether the product is a favourite now, its id).
    void ToggleFavorite(const std::string& productId, Callback<void(bool, bool, const std::string&)> favoriteAdded);
    int IssueNewSequence() { return ++_sequenceCount; }
    const Logic::Market::Category* FindCategory(std::string_view mainId) const;

    /// From the item prototypes, in their order; a category's sub-categories in the order that they first appear.
    void BuildCategories();

protected:
    void OnAwake() override;

private:
    void OnReady();

    int _sequenceCount = 0;
    std::optional<std::set<std::string>> _favoritesIds;
};

} // namespace Tarvish
