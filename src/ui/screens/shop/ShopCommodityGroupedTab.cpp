/*
 * Fills one category tile from its table row and switches its badge. Set looks through the shop's
 * purchasable commodities for the marker, while NotificationOn is a separate call that Set does
 * not make, so the owner has to refresh the badge itself.
 */
#include "ui/screens/shop/ShopCommodityGroupedTab.h"

#include "data/shop/ShopCategories.h"
#include "logic/notification/Notification.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/ShopSystem.h"
#include "ui/screens/shop/RecommendMarker.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityGroupedTab, _titleLabel, _iconSprite, _recommendObject, _notification);

void ShopCommodityGroupedTab::Set(const Yaml::ShopCategory& category) {
    _titleLabel->SetText(category.Name);
    const std::string& icon = category.Icon;
    _iconSprite->GetNode()->SetActive(!icon.empty());
    if (!icon.empty()) _iconSprite->SetSprite(icon);

    // What the category offers first: its visibility does not count here.
    const Logic::Shop::Commodity* first = nullptr;
    // The first match in the list's own order wins. With no list or no match the marker is hidden
    // explicitly, or a tile filled again for another category would keep the old one.
    if (const auto* purchasable = ShopSystem::Instance()->PurchasableList()) {
        for (const Logic::Shop::Commodity* commodity : *purchasable) {
            if (category.IsValidCommodity(commodity->Id, *commodity->Data)) {
                first = commodity;
                break;
            }
        }
    }
    if (first)
        _recommendObject->Set(*first);
    else
        _recommendObject->GetNode()->SetActive(false);
}

void ShopCommodityGroupedTab::NotificationOn(bool on, NotificationType type) {
    _notification->GetNode()->SetActive(on);
    // The colour is left as it was when the badge goes off, since its node is hidden.
    if (on) _notification->SetColor(Notification::GetTypeColor(type));
}

} // namespace Tarvish
