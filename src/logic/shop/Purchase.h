// One purchase in the shop's storage box: bought content that waits for the player to receive it.
#pragma once

#include "data/shop/Commodities.h"
#include "logic/items/ItemIcon.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {
class ItemData;
namespace Messages {
struct Purchase;
}
} // namespace Tarvish

namespace Tarvish::Logic::Shop {

class Purchase {
public:
    Purchase();
    ~Purchase();

    std::string Id;
    std::string CommodityId;
    double PurchasedAt = 0;
    std::optional<double> AcceptedAt;
    double ExpiresAt = 0;
    /// The content when it is an item; updated in place by later records.
    std::shared_ptr<ItemData> Item;
    /// The motion key when the content is a motion.
    std::string Emotion;
    bool HasSubCommodities = false;
    std::shared_ptr<const OrderedMap<std::string, double>> SubAcceptedAt;

    void Set(const Messages::Purchase& record);

    Yaml::CommodityCondition::Type SubCommodityConditionType() const;
    std::string GetName() const;
    ItemIcon GetIcon() const;
    std::optional<double> GetSubAcceptedAt(const std::string& subId) const;
    /// Whether the motion is owned already, so that receiving it pays `mileage` back instead.
    bool GetPayBackMileage(int& mileage) const;
    std::string GetAcceptPurchaseDescription() const;
};

} // namespace Tarvish::Logic::Shop
