/*
 * Sends market requests and turns their replies into callbacks, and the server's notices into
 * events. Product lists all pass through GetProducts, which numbers the requests so that a caller
 * can tell whether a newer one has overtaken its own. The expired and favourite lists are fetched
 * once the game is ready. The expired answer and the payment notice together drive the badge,
 * while the favourite answers fill the set that IsFavorite reads.
 */
#include "logic/market/MarketSystem.h"

#include "app/GameManager.h"
#include "data/items/Prototypes.h"
#include "engine/base/OrderedMap.h"
#include "logic/items/ItemData.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"

namespace Tarvish {

DEFINE_COMPONENT(MarketSystem);

using namespace Messages;

void MarketSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<MarketCollectablePaymentExists>(this, [this](const MarketCollectablePaymentExists& notice) {
        HasCollectiblePayment = notice.Exists;
        // Either cause keeps the badge on, so each handler combines its own new value with the
        // other's current one. HasCollectiblePayment is a plain bool without a change event, so
        // its badge is set here by hand.
        Badge.SetOn(HasExpired || HasCollectiblePayment);
        OnProductCollectiblePaymentExists.Raise(notice.Exists);
    });
    HasExpired.Changed.Add(this, [this](const bool& expired) { Badge.SetOn(expired || HasCollectiblePayment); });
    frontend.On<ProductSold>(this, [this](const ProductSold& sold) { OnProductSold.Raise(sold); });
    frontend.On<MarketPaymentReceived>(
        this, [this](const MarketPaymentReceived& paid) { OnProductPaymentReceived.Raise(paid); });
    frontend.On<ProductStateUpdated>(
        this, [this](const ProductStateUpdated& update) { OnProductStateUpdated.Raise(update); });
    GameManager::Instance()->MainSceneLoaded.Add(this, &MarketSystem::BuildCategories);
    GameManager::Instance()->AddOnReady(this, &MarketSystem::OnReady);
}

void MarketSystem::OnReady() {
    GetExpiredProduct();
    GetFavoriteProduct();
}

void MarketSystem::GetProducts(Network::ReplyMessageHandlerRegistrar registrar, ProductsResult onResult) {
    // Without a request there is nothing to wait for: the caller hears null at once, marked as
    // latest, and no sequence number is used.
    if (!OptionSystem::IsMarketEnabled() || registrar.IsEmpty()) return onResult(nullptr, true);
    // The count is shared by all callers, including the expired and favourite requests. If one
    // list takes 1 and another then takes 2, the answer to 1 arrives with latest false and the
    // answer to 2 with latest true.
    const int sequence = IssueNewSequence();
    registrar
        .On<Products>(this, [this, sequence,
                             onResult](const Products& products) { onResult(&products, sequence == _sequenceCount); })
        .Rest(this, [this, sequence, onResult] { onResult(nullptr, sequence == _sequenceCount); });
}

void MarketSystem::BuyCommodity(const std::string& productId, Callback<void(bool)> onResult) {
    // A switched-off market sends nothing, and so nothing would ever answer the product that waits for it.
    if (!OptionSystem::IsMarketEnabled()) return onResult(false);
    Send(BuyProduct{.ProductId = productId}).All(this, [this, onResult](const Network::Packet& reply) {
        // Only an OK reply counts as a purchase. SuccessItemBuy is raised before the caller's own
        // callback runs.
        const bool success = reply.Is<OK>();
        if (success) SuccessItemBuy.Raise();
        onResult(success);
    });
}

void MarketSystem::UnregisterCommodity(const std::string& productId, Callback<void(bool)> onResult) {
    if (!OptionSystem::IsMarketEnabled()) return onResult(false);
    Send(UnregisterProduct{.ProductId = productId}).All(this, [onResult](const Network::Packet& reply) {
        // Success is judged by Packet::IsSuccess here and in WithdrawCommodity, not by an OK reply
        // as for a purchase.
        onResult(Network::Packet::IsSuccess(reply));
    });
}

void MarketSystem::WithdrawCommodity(const std::string& productId, Callback<void(bool)> onResult) {
    if (!OptionSystem::IsMarketEnabled()) return onResult(false);
    Send(WithdrawProduct{.ProductId = productId}).All(this, [onResult](const Network::Packet& reply) {
        onResult(Network::Packet::IsSuccess(reply));
    });
}

void MarketSystem::CollectAllPayments(Callback<> onCollected) {
    Send(MarketCollectAllPayments{}).On<Products>(this, [onCollected](const Products&) { onCollected(); });
}

void MarketSystem::RegisterCommodity(const std::vector<const ItemData*>& items, std::int64_t price, float duration) {
    RegisterMultipleProducts record{.EachPrice = price, .Duration = duration};
    // Null entries are skipped. One price and one duration apply to the whole batch.
    for (const auto* item : items) {
        if (item) record.ItemIds.push_back(item->Id);
    }
    Send(record);
}

void MarketSystem::GetExpiredProduct() {
    // The local market sells and never lists the player's own goods, so nothing of theirs can expire there.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    // Asked on arrival and after a sale's changes, for the menu's mark only, so a silent server is not told about.
    GetProducts(Send(GetExpiredProducts{}).Quiet(), {this, [this](const Products* products, bool latest) {
                                                         // Whatever the latest list request, this answer tells whether
                                                         // expired products wait.
                                                         if (products) HasExpired = !products->_Products.empty();
                                                         (void)latest;
                                                     }});
}

void MarketSystem::GetFavoriteProduct(Callback<> onResult) {
    // The favourites are loaded once; afterwards the caller is answered at once from the held set.
    if (_favoritesIds) return onResult();
    GetProducts(Send(GetFavoriteProducts{}), {this, [this, onResult](const Products* products, bool latest) {
                                                  if (!latest) return;
                                                  // After a failed latest request the set stays unset,
                                                  // so a later call asks again, yet onResult still
                                                  // runs.
                                                  if (products) {
                                                      // Created even for an empty list, because a set that
                                                      // exists is what marks the favourites as loaded.
                                                      _favoritesIds.emplace();
                                                      for (const auto& product : products->_Products)
                                                          _favoritesIds->insert(product.Id);
                                                  }
                                                  onResult();
                                              }});
}

bool MarketSystem::IsFavorite(const std::string& productId) const {
    // Also false while the favourites are not loaded yet.
    return _favoritesIds && _favoritesIds->contains(productId);
}

void MarketSystem::ToggleFavorite(const std::string& productId,
                                  Callback<void(bool, bool, const std::string&)> favoriteAdded) {
    // Until the favourites are loaded it is not known whether to add or to remove, so nothing is
    // sent and favoriteAdded is not called.
    if (!_favoritesIds) return;
    // Decided once, at sending, and captured for the answer, since the set may have changed by
    // then.
    const bool adding = !IsFavorite(productId);
    auto registrar = adding ? Send(AddToFavoriteProducts{.ProductId = productId})
                            : Send(RemoveFromFavoriteProducts{.ProductId = productId});
    GetProducts(registrar, {this, [this, productId, adding, favoriteAdded](const Products* products, bool latest) {
                                if (!latest) return;
                                // On failure the set is untouched, so the caller is told the state
                                // that still holds.
                                if (!products) return favoriteAdded(false, IsFavorite(productId), productId);
                                // The answer carries the list of favourites, which replaces the
                                // set instead of only adding or removing productId.
                                _favoritesIds->clear();
                                for (const auto& product : products->_Products) _favoritesIds->insert(product.Id);
                                favoriteAdded(true, adding, productId);
                            }});
}

const Logic::Market::Category* MarketSystem::FindCategory(std::string_view mainId) const {
    const auto found = std::ranges::find(CategoryYamlData, mainId, [](const auto& c) { return c.MainCategory.Id; });
    // The pointer leads into CategoryYamlData and goes stale when BuildCategories fills that list
    // again, so it must not be kept across a rebuild.
    return found == CategoryYamlData.end() ? nullptr : &*found;
}

void MarketSystem::BuildCategories() {
    if (GameManager::IsPrologueMode) return;
    OrderedMap<std::string, std::vector<std::string>> tree;
    for (const auto& [id, prototypes] : Yaml::PrototypeYaml::All()) {
        for (const auto& prototype : prototypes) {
            if (prototype.Category.empty()) continue;
            // Creates the entry even when the prototype has no sub-categories, so that its main
            // category is still listed.
            auto& subs = tree[prototype.Category];
            for (const auto& sub : prototype.SubCategories) {
                // Two prototypes with the sub-categories a, b and b, c give a, b, c.
                if (!sub.empty() && std::ranges::find(subs, sub) == subs.end()) subs.push_back(sub);
            }
        }
    }
    // This runs on MainSceneLoaded; without clearing, another load would list every category
    // twice.
    CategoryYamlData.clear();
    for (const auto& [main, subs] : tree) {
        Logic::Market::Category category{.MainCategory = Logic::Market::Category::Main(main)};
        for (const auto& sub : subs) category.Subs.emplace_back(sub);
        CategoryYamlData.push_back(std::move(category));
    }
}

} // namespace Tarvish
