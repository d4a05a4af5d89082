/*
 * Loads a product list page by page and keeps it in step with what the player does to its
 * products. Get moves the paging state on and sends the request through MarketSystem, whose answer
 * ends in OnResult, EndPage or GiveUpPage. Buy, Unregister and Withdraw mark the product as
 * waiting, send, and on success take it off the list. Screens learn of changes to the list through
 * GoodsListUpdated.
 */
#include "logic/market/Commodities.h"

#include "app/GameManager.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/market/MarketSystem.h"
#include "logic/market/SearchOption.h"
#include "logic/options/OptionSystem.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/screens/UIManager.h"

#include <stdexcept>

namespace Tarvish::Logic::Market {

// The type and the sort condition stay, so the next Get asks for the same kind of list from its
// start. No event is raised here.
void Commodities::Reset() {
    Goods.clear();
    Request.Index = 0;
    Request.NoMore = false;
    Request.IsLoading = false;
    Request.GaveUp = false;
}

void Commodities::Get(bool reset) {
    if (reset) Reset();
    // A reset has just cleared both flags, so only a request for a further page can stop here.
    if (Request.NoMore || Request.IsLoading) return;
    // The old index goes into the message and serves to step back if the page fails. With a limit
    // of 20, the first page asks with 0 and leaves Index at 20; EndPage(0) puts it back to 0.
    const int index = Request.Index;
    Request.Index += OptionSystem::GetMarketSearchLimit();
    Request.IsLoading = true;
    Request.GaveUp = false;
    BusyIconHolders::Set(*this, !reset);
    OnRequestGoodsList.Raise(reset);
    // The loading state must be set before this call, because GetProducts answers at once when the
    // market is switched off, and GiveUpPage ignores an answer while nothing is loading.
    MarketSystem::Instance()->GetProducts(CreateGetProductMessage(Request.Type, Request.Condition, index),
                                          {this, [this, index](const Messages::Products* result, bool latest) {
                                               // Checked before the result, so that products from a
                                               // superseded answer do not get into the list.
                                               if (!latest) return EndPage(index);
                                               if (!result) return GiveUpPage(index);
                                               OnResult(&result->_Products);
                                           }});
}

void Commodities::EndPage(int index) {
    if (!Request.IsLoading) return;
    Request.IsLoading = false;
    Request.Index = index;
    BusyIconHolders::Set(*this, false);
}

void Commodities::GiveUpPage(int index) {
    // Tested here as well as in EndPage, which clears the flag and would hide whether a page was
    // awaited.
    if (!Request.IsLoading) return;
    EndPage(index);
    Request.GaveUp = true;
    // The list that waited for the page shows what it holds again, so that it does not spin on for an answer that
    // will not come.
    GoodsListUpdated.Raise();
}

Network::ReplyMessageHandlerRegistrar
Commodities::CreateGetProductMessage(ProductType type, const Messages::SortCondition& condition, int index) {
    auto& market = *MarketSystem::Instance();
    switch (type) {
    case ProductType::Searched: {
        // Without a search option the message carries no filters, just the sort and the skip.
        auto message = SearchOption ? SearchOption->ToMessage() : Messages::SearchProducts{};
        message.Sort = condition;
        message.Skip = index;
        return market.Send(message);
    }
    case ProductType::Registered: return market.Send(Messages::GetRegisteredProducts{.Sort = condition, .Skip = index});
    case ProductType::Purchased: return market.Send(Messages::GetPurchasedProducts{.Sort = condition, .Skip = index});
    case ProductType::Sold: return market.Send(Messages::GetSoldProducts{.Sort = condition, .Skip = index});
    case ProductType::Expired: return market.Send(Messages::GetExpiredProducts{.Sort = condition, .Skip = index});
    // Favourites are asked for without sort or skip. Asking again for the same favourites brings
    // only known products, which OnResult takes as the end of the list.
    case ProductType::Favorites: return market.Send(Messages::GetFavoriteProducts{});
    }
    throw std::invalid_argument("type");
}

void Commodities::OnResult(const std::vector<Messages::Product>* products) {
    Request.IsLoading = false;
    BusyIconHolders::Set(*this, false);
    if (products && !products->empty()) {
        bool appended = false;
        for (const auto& product : *products) {
            // A known product is updated inside its existing object, so holders of the shared
            // pointer see the new values and the list gets no duplicate.
            auto known = std::ranges::find(Goods, product.Id, [](const auto& held) { return held->Id; });
            if (known != Goods.end()) {
                (*known)->Set(product);
                continue;
            }
            auto commodity = std::make_shared<Commodity>();
            commodity->Set(product);
            Goods.push_back(std::move(commodity));
            appended = true;
        }
        // One new product is enough to keep paging open. A page of 20 with 5 known products adds
        // 15 and raises the event once.
        if (appended) return GoodsListUpdated.Raise();
    }
    // An empty page, or one with known products only, closes the list until the next Reset.
    if (Request.NoMore) return;
    Request.NoMore = true;
    GoodsListUpdated.Raise();
}

bool Commodities::Remove(const Commodity& product) {
    // Compares addresses, not ids: only the very object held in Goods is removed.
    return std::erase_if(Goods, [&](const auto& held) { return held.get() == &product; }) > 0;
}

void Commodities::Buy(const std::shared_ptr<Commodity>& product, Callback<void(bool)> onResult) {
    if (!product) return;
    // Too small a balance ends the purchase before the product is marked, and onResult is not
    // called.
    if (WalletExtension::GetBalance(InventorySystem::Wallet(), product->CurrencyType) < product->Price) return;
    if (product->IsWaiting()) return;
    // Must come before the request, since a switched-off market answers within the call and
    // Responsed then has to clear the mark.
    product->SetToWait();
    MarketSystem::Instance()->BuyCommodity(product->Id,
                                           {this, [this, product, onResult](bool success) {
                                                product->Responsed();
                                                onResult(success);
                                                // Outside the online cluster a bought product stays
                                                // on the list.
                                                if (GameManager::ClusterMode != ClusterMode::Online || !success) return;
                                                if (Remove(*product)) GoodsListUpdated.Raise();
                                            }});
}

void Commodities::Unregister(const std::shared_ptr<Commodity>& product) {
    if (!product || product->IsWaiting()) return;
    product->SetToWait();
    MarketSystem::Instance()->UnregisterCommodity(product->Id, {this, [this, product](bool success) {
                                                                    product->Responsed();
                                                                    // Remove returns false when the list was emptied
                                                                    // while the answer was under way, and then there is
                                                                    // nothing to announce.
                                                                    if (success && Remove(*product))
                                                                        GoodsListUpdated.Raise();
                                                                }});
}

void Commodities::Withdraw(const std::shared_ptr<Commodity>& product) {
    if (!product || product->IsWaiting()) return;
    product->SetToWait();
    MarketSystem::Instance()->WithdrawCommodity(product->Id, {this, [this, product](bool success) {
                                                                  product->Responsed();
                                                                  if (!success || !Remove(*product)) return;
                                                                  // With the last product gone, the expired goods are
                                                                  // asked for again, so that HasExpired and the badge
                                                                  // follow.
                                                                  if (Goods.empty())
                                                                      MarketSystem::Instance()->GetExpiredProduct();
                                                                  GoodsListUpdated.Raise();
                                                              }});
}

} // namespace Tarvish::Logic::Market
