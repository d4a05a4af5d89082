// A banner that leads to a web page, to a screen, or to a commodity of the shop.
#pragma once

#include "data/shop/Commodities.h"
#include "engine/base/Event.h"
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

    /// Raised with true on a press and with false on the release.
    Event<bool> Pressed;

    void Set(const Yaml::PromotionLink& link);
    void OnClick() override;
    void OnPress(bool pressed) override { Pressed.Raise(pressed); }

private:
    Link<UISprite> _background;
    Ref<UILabel> _title;
    Ref<UILabel> _desc;
    Ref<UILabel> _hudText;
    /// The banner's picture; hidden when the link names none that the atlases hold.
    Ref<UISprite> _picture;

    Yaml::PromotionLink _data;
};

} // namespace Tarvish
