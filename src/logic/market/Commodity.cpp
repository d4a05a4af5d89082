/*
 * Copies a server product into the object that screens hold, and times the wait for an answer
 * about it.
 */
#include "logic/market/Commodity.h"

#include "engine/base/Time.h"
#include "logic/items/ItemData.h"
#include "net/messages/market/Market.h"

namespace Tarvish::Logic::Market {

void Commodity::Set(const Messages::Product& product) {
    Id = product.Id;
    RegionId = product.RegionId;
    DeletesAt = product.DeletesAt;
    RegisteredAt = product.ListedAt;
    ExpireAt = product.ExpiresAt;
    PurchasedAt = product.PurchasedAt;
    Price = product.Price;
    Fee = product.Fee;
    CurrencyType = product.Currency;
    State = product.State;
    // A changed count replaces all the item objects; with the same count the loop refreshes the
    // existing ones.
    if (Items.size() != product.Items.size()) Items = std::vector<std::shared_ptr<ItemData>>(product.Items.size());
    for (size_t i = 0; i < product.Items.size(); ++i) {
        if (Items[i])
            Items[i]->Set(product.Items[i]);
        else
            Items[i] = std::make_shared<ItemData>(product.Items[i]);
    }
}

bool Commodity::IsWaiting() {
    if (_requestAt <= 0) return false;
    // A wait lapses by itself: asked at 100, it holds up to 105 and is cleared by the first check
    // after that.
    if (Time::Now() <= _requestAt + WaitSeconds) return true;
    _requestAt = 0;
    return false;
}

void Commodity::SetToWait() {
    // A clock that has just started still marks a wait.
    _requestAt = std::max(Time::Now(), 1e-6);
}

} // namespace Tarvish::Logic::Market
