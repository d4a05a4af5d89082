#include "ui/screens/shop/ShopCommodityListBase.h"

#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListBase);

void ShopCommodityListBase::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<ShopGroup>();
    OnInit();
}

void ShopCommodityListBase::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    if (auto* layout = GetNode()->Get<RectLayoutComponent>()) layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
