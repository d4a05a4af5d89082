// One paged list of market products (a search's results, or the player's own listings, purchases, sales, expired
// products or favourites) with its paging state and the buy, unregister and withdraw actions.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "logic/market/Commodity.h"
#include "net/ReplyMessageHandlerRegistrar.h"
#include "net/messages/market/Market.h"

#include <memory>
#include <vector>

namespace Tarvish::Logic::Market {

class SearchOption;

ENUM(ProductType, Searched, Registered, Purchased, Sold, Expired, Favorites);

struct RequestOption {
    ProductType Type = ProductType::Searched;
    Messages::SortCondition Condition;
    /// How many products the next page skips.
    int Index = 0;
    bool NoMore = false;
    bool IsLoading = false;
    /// The latest page was refused or never answered; the next request starts afresh.
    bool GaveUp = false;
};

class Commodities : public Owner {
public:
    Event<> GoodsListUpdated;
    /// Told whether the list starts over.
    Event<bool> OnRequestGoodsList;
    RequestOption Request;
    std::vector<std::shared_ptr<Commodity>> Goods;
    /// Set by the screen; may be null.
    SearchOption* SearchOption = nullptr;

    void Reset();
    /// Asks for the next page, or for the first one again.
    void Get(bool reset);
    Network::ReplyMessageHandlerRegistrar CreateGetProductMessage(ProductType type,
                                                                  const Messages::SortCondition& condition, int index);
    void OnResult(const std::vector<Messages::Product>* products);
    /// `onResult` hears whether the server took the purchase; nothing when none was sent.
    void Buy(const std::shared_ptr<Commodity>& product, Callback<void(bool)> onResult = {});
    void Unregister(const std::shared_ptr<Commodity>& product);
    void Withdraw(const std::shared_ptr<Commodity>& product);

private:
    /// A page that brought no list: the same page may be asked for again.
    void EndPage(int index);
    /// The latest page that was refused or never answered: the lists that wait for it stop waiting.
    void GiveUpPage(int index);
    bool Remove(const Commodity& product);
};

} // namespace Tarvish::Logic::Market
