// The banners that show with the open menu, and the entry for screenshots.
#pragma once

#include "ui/screens/menu/MenuListWidgetBase.h"

namespace Tarvish {

class PromotionBannerWidget;

class MenuBannerList : public MenuListWidgetBase {
    COMPONENT(MenuBannerList, MenuListWidgetBase)

public:
    void Refresh() override;
    void Show(bool instant) override;

private:
    void RefreshBanners();
    void UpdateLayout();

    ListObjectPool<PromotionBannerWidget> _promotionBannerWidgets;
    Link<UIWidget> _menuHolder;
    /// Links outside their period count too. 0 is no limit.
    int _maxBannerCount = 0;
    /// The small size lets three banners share an upright screen's width.
    Vector2 _bannerSmallSize;
    Vector2 _bannerNormalSize;
};

} // namespace Tarvish
