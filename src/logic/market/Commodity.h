// One product listed on the market, as the market screens show it, with the guard against asking twice about it.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Market.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class ItemData;
namespace Messages {
struct Product;
}
} // namespace Tarvish

namespace Tarvish::Logic::Market {

class Commodity {
public:
    /// How long a request on the product keeps a second one from being sent, in seconds.
    static constexpr double WaitSeconds = 5;

    std::string Id;
    std::string RegionId;
    std::vector<std::shared_ptr<ItemData>> Items;
    double DeletesAt = 0;
    double RegisteredAt = 0;
    double ExpireAt = 0;
    std::optional<double> PurchasedAt;
    std::int64_t Price = 0;
    std::int64_t Fee = 0;
    Shared::Economy::Currency CurrencyType = Shared::Economy::Currency::TStone;
    Shared::Market::ProductState State = Shared::Market::ProductState::Invalid;
    /// The money of its sale has been asked for and not yet answered.
    bool Collecting = false;

    /// Updates the items in place when their count stays.
    void Set(const Messages::Product& product);
    bool IsWaiting();
    void SetToWait();
    void Responsed() { _requestAt = 0; }
    ItemData* GetItem() const { return Items.empty() ? nullptr : Items.front().get(); }

private:
    double _requestAt = 0;
};

} // namespace Tarvish::Logic::Market
