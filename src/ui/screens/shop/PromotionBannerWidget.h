// A banner that leads to a web page, to a screen, or to a commodity of the shop.
#pragma once

#include "data/shop/Commodities.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class UILabel;
class UISprite;

class PromotionBannerWidget : public UIWidget, public virtual PointerHandler {
    COMPONENT(PromotionBannerWidget, UIWidget)

public:
    /// A bound that is missing or unreadable is open.
    static bool IsShowPeriod(const Yaml::PromotionLink& link);

    void Set(const Yaml::PromotionLink& link);
    void OnClick() override;

private:
    // TODO(shop): the picture "UI/Event/{Image}.mat", the title and description of the shop's banners, and Pressed
    Link<UISprite> _background;
    Link<UILabel> _hudText;

    Yaml::PromotionLink _data;
};

} // namespace Tarvish
