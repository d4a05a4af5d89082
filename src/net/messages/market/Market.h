// The records of the player market.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Market.h"
#include "net/messages/items/Items.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The price range of a market search.
struct PriceRangePredicate {
    std::optional<int64_t> Min;
    std::optional<int64_t> Max;
    Shared::Economy::Currency Currency{};
    NESTED_RECORD(Min, Max, Currency)
};

/// One market listing.
struct Product {
    std::string Id;
    std::string RegionId;
    double ListedAt = 0;
    double ExpiresAt = 0;
    double DeletesAt = 0;
    std::optional<double> PurchasedAt;
    int64_t Price = 0;
    int64_t Fee = 0;
    Shared::Economy::Currency Currency{};
    std::vector<Item> Items;
    Shared::Market::ProductState State{};
    int Level = 0;
    float Durability = 0;
    NESTED_RECORD(Id, RegionId, ListedAt, ExpiresAt, DeletesAt, PurchasedAt, Price, Fee, Currency, Items, State, Level,
                  Durability)
};

/// A range whose open ends are nil.
struct RangePredicate {
    std::optional<int> Min;
    std::optional<int> Max;
    NESTED_RECORD(Min, Max)
};

/// The sort order of a market product list.
struct SortCondition {
    Shared::Market::ProductSortField Field{};
    bool Ascending = false;
    NESTED_RECORD(Field, Ascending)
};

// ---- Requests ----

/// Adds a market product to the favourites. Answered by Products.
struct AddToFavoriteProducts {
    std::string ProductId;
    RECORD(123482, ProductId)
};

/// Buys a market product.
struct BuyProduct {
    std::string ProductId;
    std::vector<std::string> PaymentIds;
    RECORD(2071, ProductId, PaymentIds)
};

/// Answered by Products.
struct GetExpiredProducts {
    std::optional<SortCondition> Sort;
    int Skip = 0;
    RECORD(5015, Sort, Skip)
};

/// Answered by Products.
struct GetFavoriteProducts {
    RECORD(179238)
};

/// Takes a product off the favourites when its favourite mark is toggled.
struct RemoveFromFavoriteProducts {
    std::string ProductId;
    RECORD(423809, ProductId)
};

/// Answered by Products.
struct MarketCollectAllPayments {
    RECORD(5102)
};

struct MarketCollectPayment {
    std::string ProductId;
    RECORD(5101, ProductId)
};

/// Asks for one page of the products that the player bought. Answered by Products.
struct GetPurchasedProducts {
    std::optional<SortCondition> Sort;
    int Skip = 0;
    RECORD(5013, Sort, Skip)
};

/// Asks for one page of the products that the player has listed. Answered by Products.
struct GetRegisteredProducts {
    std::optional<SortCondition> Sort;
    int Skip = 0;
    RECORD(5011, Sort, Skip)
};

/// Puts several items on the market at one price each.
struct RegisterMultipleProducts {
    std::vector<std::string> ItemIds;
    int64_t EachPrice = 0;
    float Duration = 0;
    RECORD(82309, ItemIds, EachPrice, Duration)
};

/// Skip is the number of products already listed. Answered by Products.
struct SearchProducts {
    std::optional<std::string> ItemName;
    std::optional<std::string> PrototypeId;
    std::vector<std::vector<std::string>> NestedTags;
    std::optional<std::string> Category;
    std::vector<std::string> SubCategories;
    std::optional<PriceRangePredicate> Price;
    std::optional<RangePredicate> Level;
    SortCondition Sort;
    int Skip = 0;
    RECORD(5016, ItemName, PrototypeId, NestedTags, Category, SubCategories, Price, Level, Sort, Skip)
};

/// Answered by Products.
struct GetSoldProducts {
    std::optional<SortCondition> Sort;
    int Skip = 0;
    RECORD(5012, Sort, Skip)
};

/// Takes a product off the market.
struct UnregisterProduct {
    std::string ProductId;
    RECORD(2070, ProductId)
};

/// Takes a product back from the market.
struct WithdrawProduct {
    std::string ProductId;
    RECORD(2085, ProductId)
};

// ---- Answers and notices ----

struct MarketCollectablePaymentExists {
    bool Exists = false;
    RECORD(5110, Exists)
};

struct MarketPaymentReceived {
    LocalizedText FirstItemName;
    int ItemCount = 0;
    int64_t TotalPrice = 0;
    RECORD(5130, FirstItemName, ItemCount, TotalPrice)
};

/// The answer to MarketCollectAllPayments.
struct Products {
    std::vector<Product> _Products;
    RECORD(5100, _Products)
    SENT_BY_LOCAL_SERVER
};

struct ProductSold {
    Messages::Item Item;
    int64_t Price = 0;
    RECORD(2427, Item, Price)
};

struct ProductStateUpdated {
    std::string ProductId;
    Shared::Market::ProductState State{};
    RECORD(5120, ProductId, State)
};

// ---- Part of the protocol, but not used by this client ----

struct GetPersonalProducts {
    std::optional<SortCondition> Sort;
    int Skip = 0;
    NESTED_RECORD(Sort, Skip)
};

struct RegisterProduct {
    std::string ItemId;
    int64_t Price = 0;
    float Duration = 0;
    RECORD(2069, ItemId, Price, Duration)
};

struct GetSimilarProducts {
    std::string PrototypeId;
    int Level = 0;
    std::vector<std::string> MajorTags;
    std::optional<int> Limit;
    RECORD(5008, PrototypeId, Level, MajorTags, Limit)
};

} // namespace Tarvish::Messages
