/*
 * Interprets the raw fields of the shop catalogue, such as dates, conditions and tags, and finds
 * commodities by id.
 */
#include "data/shop/Commodities.h"

#include "core/collections/Collections.h"
#include "core/time/Times.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(Commodities, "/assets/purchaser/commodities");
REGISTER_TABLE(SpecialDealBannersDict, "/assets/purchaser/special_deals");

double PurchasableTime::GetPurchaseStartsAt() const {
    return Times::ParseDateTimeToUnixTime(PurchaseStartsAt, 0);
}

// With 0 for an unreadable end, `IsValidAt` is false at any positive time.
double PurchasableTime::GetPurchaseEndsAt() const {
    return Times::ParseDateTimeToUnixTime(PurchaseEndsAt, 0);
}

// A level bound wins over a stone when both are set.
CommodityCondition::Type CommodityCondition::ConditionType() const {
    if (MinLevel || MaxLevel) return Type::Level;
    return ResourceType ? Type::Resource : Type::Unknown;
}

Commodity::Commodity() = default;

// Repeated tags change nothing: values 1, 4 and 4 give 5.
int Commodity::SalesTag() const {
    int bits = 0;
    for (const auto tag : Tags) bits |= static_cast<int>(tag);
    return bits;
}

const Commodity* Commodities::Find(const std::string& id) {
    if (!Instance()) return nullptr;
    const Commodity* posted = Collections::TryGet(Instance()->PostedCommodities, id);
    return posted ? posted : Collections::TryGet(Instance()->TestCommodities, id);
}

} // namespace Tarvish::Yaml
