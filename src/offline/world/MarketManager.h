// The market of a local island: one free product for each useful kind of item, restocked as soon as it is bought.
#pragma once

#include "net/messages/market/Market.h"

namespace Tarvish::Offline {

class MarketManager {
public:
    /// The page size, which the welcome record tells the client.
    static constexpr int SearchLimit = 20;

    /// By name, prototype, tags, level, category and sub-categories; the price and the order are not used.
    std::vector<Messages::Product> SearchProduct(const Messages::SearchProducts& option);
    /// Empty for an unknown product.
    std::vector<Messages::Item> BuyProduct(const std::string& productId);

private:
    /// Made on first use, since the data tables load after the server has started.
    std::vector<Messages::Product>& Products();

    std::vector<Messages::Product> _products;
};

} // namespace Tarvish::Offline
