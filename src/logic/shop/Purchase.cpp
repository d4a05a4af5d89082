/*
 * Copies purchase records from the server into lasting objects, and derives from the content a
 * name, an icon and the text shown on receipt. Set serves new and known purchases alike, and the
 * name and icon follow what it stored: an item first, then a motion key, then the commodity
 * itself. Commodities and motions are looked up by key on each call, so a missing one leads to a
 * fallback value.
 */
#include "logic/shop/Purchase.h"

#include "core/text/L10N.h"
#include "logic/items/ItemData.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/ShopSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotion.h"
#include "logic/social/emotions/Emotional.h"
#include "net/messages/shop/Shop.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/PresetColor.h"

namespace Tarvish::Logic::Shop {

namespace {

const Social::Motion* FindMotion(const std::string& key) {
    if (key.empty() || !SocialSystem::HasInstance()) return nullptr;
    return SocialSystem::Instance()->Emotional().GetMotion(key);
}

const Commodity* FindCommodity(const std::string& id) {
    return ShopSystem::Instance()->GetCommodity(id);
}

} // namespace

Purchase::Purchase() = default;
Purchase::~Purchase() = default;

void Purchase::Set(const Messages::Purchase& record) {
    Id = record.Id;
    CommodityId = record.CommodityId;
    PurchasedAt = record.PurchasedAt;
    AcceptedAt = record.AcceptedAt;
    ExpiresAt = record.ExpiresAt;
    SubAcceptedAt =
        record.SubAcceptedAt ? std::make_shared<const OrderedMap<std::string, double>>(*record.SubAcceptedAt) : nullptr;
    // Reflects the table at the time of this call. SubCommodityConditionType therefore looks the
    // commodity up again and checks its list before reading the front element.
    const Commodity* commodity = FindCommodity(CommodityId);
    HasSubCommodities = commodity && !commodity->SubCommodities.empty();

    // Setting an item clears the motion key and the other way round. An existing ItemData is
    // overwritten, not replaced, so holders of the shared pointer see the new data. Content of
    // another kind leaves both fields as they were.
    if (const auto* item = record.Content.As<Messages::ItemPurchaseContent>()) {
        Emotion.clear();
        if (Item)
            Item->Set(item->Item);
        else
            Item = std::make_shared<ItemData>(item->Item);
    } else if (const auto* emotion = record.Content.As<Messages::EmotionPurchaseContent>()) {
        Item.reset();
        Emotion = emotion->Emotion;
    }
}

Yaml::CommodityCondition::Type Purchase::SubCommodityConditionType() const {
    const Commodity* commodity = FindCommodity(CommodityId);
    if (!commodity || !HasSubCommodities || commodity->SubCommodities.empty())
        return Yaml::CommodityCondition::Type::Unknown;
    return commodity->SubCommodities.front().AcceptCondition.ConditionType();
}

std::string Purchase::GetName() const {
    if (Item) return Item->Name;
    if (!Emotion.empty()) {
        const auto* motion = FindMotion(Emotion);
        return motion ? motion->Name : Emotion;
    }
    // The id lets the commodity decide whether this very purchase carries the first-purchase bonus
    // in its title.
    if (const Commodity* commodity = FindCommodity(CommodityId)) return commodity->GetTitle(Id);
    return CommodityId;
}

ItemIcon Purchase::GetIcon() const {
    if (Item) return Item->Icon;
    if (!Emotion.empty()) return {.Main = "icon_emotionbook"};
    if (const Commodity* commodity = FindCommodity(CommodityId)) return commodity->GetIcon(false);
    return {};
}

std::optional<double> Purchase::GetSubAcceptedAt(const std::string& subId) const {
    if (!SubAcceptedAt) return std::nullopt;
    const auto found = SubAcceptedAt->find(subId);
    return found == SubAcceptedAt->end() ? std::nullopt : std::optional(found->second);
}

// The mileage can be above 0 while the result is false, when the motion is known but not
// available, so callers must test the result first.
bool Purchase::GetPayBackMileage(int& mileage) const {
    mileage = 0;
    if (Emotion.empty()) return false;
    const auto* motion = FindMotion(Emotion);
    if (!motion) return false;
    mileage = motion->PaybackMileage;
    return motion->Available();
}

std::string Purchase::GetAcceptPurchaseDescription() const {
    int mileage = 0;
    // A motion that pays nothing back, as the free ones do, is simply received again.
    if (GetPayBackMileage(mileage) && mileage >= 1)
        return L10N::T::_("{0}<em>특송 마일리지 {1}</em>{1:-을} 받았습니다.",
                          UIExtension::ToEncodedColor("[icon=icon_mileage]", PresetColor::UIYellow), mileage);
    return L10N::T::_("<em>{0}</em>{0:-을} 받았습니다.", GetName());
}

} // namespace Tarvish::Logic::Shop
